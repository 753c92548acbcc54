#pragma once

// The connection options that the tools share: --driver, --server, --port, --database, --login
// and --password (which is never printed).

#include "core/db/ConnectionParams.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace ConnectionOptions
{

[[noreturn]] inline void die(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message));
    std::exit(1);
}

inline void add(QCommandLineParser &parser, const QString &drivers)
{
    const ConnectionParams conn;
    parser.addOptions({
        {QStringLiteral("driver"), drivers, QStringLiteral("driver"), QStringLiteral("QSQLITE")},
        {QStringLiteral("server"), QStringLiteral("Database server host."), QStringLiteral("host"),
         conn.server},
        {QStringLiteral("port"), QStringLiteral("Server port."), QStringLiteral("port"),
         QString::number(conn.port)},
        {QStringLiteral("database"), QStringLiteral("Database name; for QSQLITE the file."),
         QStringLiteral("name")},
        {QStringLiteral("login"), QStringLiteral("Login name."), QStringLiteral("login"), conn.login},
        {QStringLiteral("password"), QStringLiteral("Password (never printed)."), QStringLiteral("password")},
    });
}

inline QString checkedDriver(const QString &value, const QStringList &allowed)
{
    const QString driver = value.toUpper();
    if (!allowed.contains(driver))
        die(QStringLiteral("unknown driver %1 (one of %2)").arg(value, allowed.join(QStringLiteral(", "))));
    return driver;
}

inline ConnectionParams read(const QCommandLineParser &parser, const QStringList &drivers)
{
    ConnectionParams params;
    params.driver = checkedDriver(parser.value(QStringLiteral("driver")), drivers);
    if (!parser.isSet(QStringLiteral("database")))
        die(QStringLiteral("--database is required"));
    bool ok = false;
    params.port = parser.value(QStringLiteral("port")).toInt(&ok);
    if (!ok || params.port < 1 || params.port > 65535)
        die(QStringLiteral("--port must be a number from 1 to 65535"));
    params.server = parser.value(QStringLiteral("server"));
    params.database = parser.value(QStringLiteral("database"));
    params.login = parser.value(QStringLiteral("login"));
    params.password = parser.value(QStringLiteral("password"));
    return params;
}

// Where the tool works, for its messages: no password.
inline QString describe(const ConnectionParams &params)
{
    if (params.driver == QLatin1String("QSQLITE"))
        return params.driver + QLatin1Char(' ') + QFileInfo(params.database).absoluteFilePath();
    return QStringLiteral("%1 %2@%3:%4/%5")
        .arg(params.driver, params.login, params.server)
        .arg(params.port)
        .arg(params.database);
}

} // namespace ConnectionOptions
