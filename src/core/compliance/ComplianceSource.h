#pragma once

#include "core/compliance/ComplianceReading.h"
#include "core/compliance/RoundRoute.h"

#include <QDateTime>
#include <QList>

class Connection;

// What the compliance of rounds reads from the database: an installation's rounds, routes and
// point names, and its readings, of a half-open period (from its start up to, not including, its
// end) or above the last key seen.
class ComplianceSource
{
public:
    static InstallationRoutes routes(Connection &connection, int installation);
    // In time order, equal times by key.
    static QList<ComplianceReading> readings(Connection &connection, int installation, const QDateTime &from,
                                             const QDateTime &to);
    // Every installation's readings with a key above `lastKey`, by key; cheap on a large table
    // because it walks the key's own index from that key on.
    static QList<ComplianceReading> readingsAfter(Connection &connection, qint64 lastKey);
    // The highest key of the readings, 0 with none.
    static qint64 lastKey(Connection &connection);

    // The readings' columns as these statements select them.
    static constexpr const char *Columns =
        "Select IdRegRdHist, ApIdInstalacao, IdRondaPonto, ApRondaNome, DataPontoLido, CodigoErro "
        "from RondasHistorial ";
};
