/*
 * Builds an installation's round runs for a period by reading its routes and that period's
 * readings through ComplianceSource, then handing both to RunBuilder with the rule and the current
 * time.
 */
#include "core/compliance/ComplianceService.h"

#include "core/compliance/ComplianceSource.h"
#include "core/compliance/RunBuilder.h"

QList<RoundRun> ComplianceService::runs(Connection &connection, int installation, const QDateTime &from,
                                        const QDateTime &to, const RunRule &rule, const QDateTime &now)
{
    const InstallationRoutes routes = ComplianceSource::routes(connection, installation);
    const QList<ComplianceReading> readings = ComplianceSource::readings(connection, installation, from, to);
    return RunBuilder(routes, rule).build(readings, now);
}
