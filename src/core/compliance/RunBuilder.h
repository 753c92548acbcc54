#pragma once

#include "core/compliance/RoundRoute.h"
#include "core/compliance/RoundRun.h"
#include "core/compliance/RunRule.h"

#include <QList>

// Cuts the readings of one installation into runs of their rounds and judges each run against its
// round's route (see RunRule and the README for the rule).
//
//     RunBuilder builder(routes, rule);
//     const QList<RoundRun> runs = builder.build(readings, Clock::now());
//
// The readings come in time order (equal times by key); the runs come in the order of their first
// readings. A reading of a removed round, or of a point outside the route, stays in a run.
class RunBuilder
{
public:
    RunBuilder(const InstallationRoutes &routes, const RunRule &rule) : m_routes(routes), m_rule(rule) {}

    QList<RoundRun> build(const QList<ComplianceReading> &readings, const QDateTime &now) const;

private:
    struct RouteIndex;
    struct Open;

    RoundRun newRun(const ComplianceReading &r) const;
    bool startsNewRun(const Open &open, const ComplianceReading &r) const;
    void add(RoundRun &run, Open &open, const ComplianceReading &r) const;
    void finish(RoundRun &run, const Open &open, const QDateTime &now) const;
    static RunStatus statusOf(const RoundRun &run, qint64 limitSeconds, const QDateTime &now);

    const InstallationRoutes &m_routes;
    RunRule m_rule;
};
