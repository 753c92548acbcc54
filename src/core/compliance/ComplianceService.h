#pragma once

#include "core/compliance/RoundRun.h"
#include "core/compliance/RunRule.h"

#include <QDateTime>
#include <QList>

class Connection;

// The runs of an installation's rounds whose readings fall in a half-open period, for every
// window and command alike.
//
//     const QList<RoundRun> runs = ComplianceService::runs(connection, 3, from, to, rule, Clock::now());
class ComplianceService
{
public:
    static QList<RoundRun> runs(Connection &connection, int installation, const QDateTime &from,
                                const QDateTime &to, const RunRule &rule, const QDateTime &now);
};
