#pragma once

// The connection options that the tools share: --driver, --server, --port, --database, --login
// and --password (which is never printed).

#include "core/db/ConnectionParams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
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
    const QString driver = value.trimmed().toUpper();
    if (!allowed.contains(driver))
        die(QStringLiteral("driver %1 is not supported here; the supported drivers are %2")
                .arg(value, allowed.join(QStringLiteral(", "))));
    return driver;
}

// A whole number in [min, max]: "2.5" or "abc" ends the tool with a message naming the option.
inline qint64 integer(const QCommandLineParser &parser, const QString &name, qint64 min, qint64 max)
{
    bool ok = false;
    const qint64 value = parser.value(name).trimmed().toLongLong(&ok);
    if (!ok || value < min || value > max)
        die(QStringLiteral("--%1 %2: must be a whole number from %3 to %4")
                .arg(name, parser.value(name))
                .arg(min)
                .arg(max));
    return value;
}

// The tools' --version, with the program's.
inline void addVersion(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(RONDAS_VERSION));
    parser.addVersionOption();
}

// A SQLite file that did not exist before a failed run is removed, so that the failure leaves
// nothing behind.
inline void removeNewSqliteFile(const ConnectionParams &params, bool existed)
{
    if (params.driver != QLatin1String("QSQLITE") || existed)
        return;
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(params.database + QLatin1String(suffix));
}

inline ConnectionParams read(const QCommandLineParser &parser, const QStringList &drivers)
{
    ConnectionParams params;
    params.driver = checkedDriver(parser.value(QStringLiteral("driver")), drivers);
    if (!parser.isSet(QStringLiteral("database")))
        die(QStringLiteral("--database is required"));
    params.port = int(integer(parser, QStringLiteral("port"), 1, 65535));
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
