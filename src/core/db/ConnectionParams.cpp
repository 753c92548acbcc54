/*
 * Formats the SQL Server endpoint and builds preset parameter sets.
 */
#include "core/db/ConnectionParams.h"

QString ConnectionParams::endpoint() const
{
    // With port 0 the result is host\instance. With port 49351 it is host,49351\instance.
    if (port <= 0)
        return QStringLiteral("%1\\%2").arg(server, instance);
    return QStringLiteral("%1,%2\\%3").arg(server).arg(port).arg(instance);
}

ConnectionParams ConnectionParams::sqliteFile(const QString &path)
{
    ConnectionParams p;
    p.driver = QStringLiteral("QSQLITE");
    p.database = path;
    return p;
}

QString ConnectionParams::defaultEndpoint()
{
    return ConnectionParams().endpoint();
}
