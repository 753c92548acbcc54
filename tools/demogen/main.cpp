// rondas-demogen: fills an empty Rondas database with demo data, on SQLite, PostgreSQL or SQL Server.

#include "../common/ConnectionOptions.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SchemaBuilder.h"
#include "demo/DemoData.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

namespace
{

using ConnectionOptions::die;

double number(const QCommandLineParser &parser, const QString &name, double min, double max)
{
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok || value < min || value > max)
        die(QStringLiteral("--%1 must be a number from %2 to %3").arg(name).arg(min).arg(max));
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    // Photos are painted without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rondas-demogen"));

    const DemoDataOptions defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Fills an empty Rondas database with demo data: group 1 with its installations, an installation\n"
        "outside any group, points, states, rounds, users and readings over the last days.\n"
        "Examples:\n"
        "  rondas-demogen --database demo.sqlite --create\n"
        "  rondas-demogen --database bench.sqlite --create --installations 20 --days 365 --total 1000000 "
        "--photo-share 0.01\n"
        "  rondas-demogen --driver QPSQL --server 127.0.0.1 --port 5432 --database rondas --login postgres"));
    parser.addHelpOption();
    ConnectionOptions::add(parser, QStringLiteral("QSQLITE, QPSQL or QODBC (SQL Server through FreeTDS)."));
    parser.addOptions({
        {QStringLiteral("create"), QStringLiteral("Create the tables first (SQLite and PostgreSQL).")},
        {QStringLiteral("installations"),
         QStringLiteral("Installations in all; the last belongs to no group. Default: %1.")
             .arg(defaults.installations),
         QStringLiteral("n"), QString::number(defaults.installations)},
        {QStringLiteral("days"),
         QStringLiteral("Days of readings, up to today. Default: %1.").arg(defaults.days),
         QStringLiteral("n"), QString::number(defaults.days)},
        {QStringLiteral("readings-per-day"),
         QStringLiteral("Readings per installation and day. Default: %1.").arg(defaults.readingsPerDay),
         QStringLiteral("n"), QString::number(defaults.readingsPerDay)},
        {QStringLiteral("total"),
         QStringLiteral("About this many readings in all (instead of --readings-per-day)."),
         QStringLiteral("n")},
        {QStringLiteral("photo-share"),
         QStringLiteral("Share of readings with a photo, 0 to 1. Default: %1.").arg(defaults.photoShare),
         QStringLiteral("share"), QString::number(defaults.photoShare)},
        {QStringLiteral("problem-share"),
         QStringLiteral("Share of readings reporting a problem, 0 to 1. Default: %1.")
             .arg(defaults.problemShare),
         QStringLiteral("share"), QString::number(defaults.problemShare)},
        {QStringLiteral("batch"),
         QStringLiteral("Readings per transaction. Default: %1.").arg(defaults.batchSize),
         QStringLiteral("n"), QString::number(defaults.batchSize)},
        {QStringLiteral("seed"),
         QStringLiteral("Seed of the random choices. Default: %1.").arg(defaults.seed), QStringLiteral("n"),
         QString::number(defaults.seed)},
    });
    parser.process(app);

    const ConnectionParams params = ConnectionOptions::read(
        parser, {QStringLiteral("QSQLITE"), QStringLiteral("QPSQL"), QStringLiteral("QODBC")});

    DemoDataOptions options;
    options.installations = int(number(parser, QStringLiteral("installations"), 2, 10000));
    options.days = int(number(parser, QStringLiteral("days"), 1, 36500));
    options.readingsPerDay = int(number(parser, QStringLiteral("readings-per-day"), 1, 1e6));
    if (parser.isSet(QStringLiteral("total")))
        options.totalReadings = qint64(number(parser, QStringLiteral("total"), 1, 1e10));
    options.photoShare = number(parser, QStringLiteral("photo-share"), 0, 1);
    options.problemShare = number(parser, QStringLiteral("problem-share"), 0, 1);
    options.batchSize = int(number(parser, QStringLiteral("batch"), 1, 1e7));
    options.seed = quint32(number(parser, QStringLiteral("seed"), 0, 4294967295.0));

    std::fprintf(stderr, "%s\n", qPrintable(ConnectionOptions::describe(params)));

    QElapsedTimer timer;
    timer.start();
    try {
        Connection connection;
        connection.setParams(params);
        connection.open();
        if (parser.isSet(QStringLiteral("create"))) {
            if (params.driver == QLatin1String("QODBC"))
                die(QStringLiteral("on SQL Server, create the tables with src/core/db/sqlserver/schema.sql"));
            SchemaBuilder::create(connection);
        }
        DemoData data(connection, options);
        data.setProgress([&timer](qint64 done, qint64 expected) {
            std::fprintf(stderr, "\rreadings %lld of about %lld (%d%%), %.1f s   ", done, expected,
                         int(expected > 0 ? 100 * done / expected : 100), timer.elapsed() / 1000.0);
            std::fflush(stderr);
        });
        const DemoData::Summary s = data.generate();
        connection.close();
        std::fprintf(stderr,
                     "\n%d groups, %d installations, %d users, %lld readings, %lld photos in %.1f s\n",
                     s.groups, s.installations, s.users, s.readings, s.photos, timer.elapsed() / 1000.0);
    } catch (const DbError &e) {
        die(e.message());
    }
    return 0;
}
