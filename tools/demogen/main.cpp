// rondas-demogen: fills an empty Rondas database with demo data, on SQLite, PostgreSQL or SQL Server.

#include "../common/ConnectionOptions.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SchemaBuilder.h"
#include "core/util/DataFolder.h"
#include "demo/DemoData.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

namespace
{

using ConnectionOptions::die;

using ConnectionOptions::integer;

double share(const QCommandLineParser &parser, const QString &name)
{
    bool ok = false;
    const double value = parser.value(name).trimmed().toDouble(&ok);
    if (!ok || value < 0 || value > 1)
        die(QStringLiteral("--%1 %2: must be a number from 0 to 1").arg(name, parser.value(name)));
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    // Photos are painted without a screen: the tool never needs a display, not even for --help.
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
    ConnectionOptions::addVersion(parser);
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
    options.installations = int(integer(parser, QStringLiteral("installations"), 2, 10000));
    options.days = int(integer(parser, QStringLiteral("days"), 1, 36500));
    options.readingsPerDay = int(integer(parser, QStringLiteral("readings-per-day"), 1, 1000000));
    if (parser.isSet(QStringLiteral("total")))
        options.totalReadings = integer(parser, QStringLiteral("total"), 1, 10000000000LL);
    options.photoShare = share(parser, QStringLiteral("photo-share"));
    options.problemShare = share(parser, QStringLiteral("problem-share"));
    options.batchSize = int(integer(parser, QStringLiteral("batch"), 1, 10000000));
    options.seed = quint32(integer(parser, QStringLiteral("seed"), 0, 4294967295LL));

    const bool create = parser.isSet(QStringLiteral("create"));
    const bool existed = QFileInfo::exists(params.database);
    // Opening a missing SQLite file would create it empty: without --create there is nothing to fill.
    if (params.driver == QLatin1String("QSQLITE") && !existed && !create)
        die(QStringLiteral("%1 does not exist; give --create to make a new database there")
                .arg(QFileInfo(params.database).absoluteFilePath()));

    std::fprintf(stderr, "%s\n", qPrintable(ConnectionOptions::describe(params)));

    QElapsedTimer timer;
    timer.start();
    try {
        Connection connection;
        connection.setParams(params);
        connection.open();
        if (create) {
            if (params.driver == QLatin1String("QODBC"))
                die(QStringLiteral("on SQL Server, create the tables with %1")
                        .arg(DataFolder::sqlServerSchema(DataFolder::path())));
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
        ConnectionOptions::removeNewSqliteFile(params, existed);
        die(e.message());
    }
    return 0;
}
