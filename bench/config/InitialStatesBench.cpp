// Creates the 30 initial states of many installations: all 30 in one transaction, beside the
// baseline of 30 rows appended and posted one by one, each committed on its own.
//
//   rondas-bench-initial-states [--db file] [--installations 200]
//   (with RONDAS_TEST_PG set, also on a database "rondas_bench_states" of that server)
#include "core/config/InitialStates.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/SchemaBuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>

namespace
{

// The baseline: a query opened on RondasEstado only for its columns, then InitialStates::count
// rows appended and posted one at a time for the installation. No transaction is begun around the
// loop, so each post stands alone.
void postOneByOne(Connection &c, int installation)
{
    Query q(&c);
    // TOP 1 keeps the open to at most one row. The appends add new rows and never touch the row
    // that was read.
    q.sql() << QStringLiteral("Select TOP 1 * from RondasEstado");
    q.open();
    for (int i = 0; i < InitialStates::count; ++i) {
        q.append();
        q.setValue(QStringLiteral("ApIdInstalacao"), installation);
        q.setValue(QStringLiteral("Activo"), 0);
        q.setValue(QStringLiteral("Avisos"), QStringLiteral("Reserva"));
        q.setValue(QStringLiteral("EnvioEMail"), 0);
        // An empty but non-null QString, so the column gets empty text rather than the null a
        // default QString() would bind.
        q.setValue(QStringLiteral("EmailDeAviso"), QString(QLatin1String("")));
        q.post();
    }
}

// Times both variants on one freshly built schema, on disjoint installation ids so that ensure
// never meets states the baseline wrote. With 200 installations the baseline writes 1 to 200 and
// ensure writes 201 to 400.
void run(const char *backend, const ConnectionParams &params, int installations)
{
    Connection c;
    c.setParams(params);
    c.open();
    // Builds the schema on a database that main has just removed or dropped, so both variants
    // start from empty tables.
    SchemaBuilder::create(c);
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= installations; ++i)
        postOneByOne(c, i);
    const qint64 baseline = t.elapsed();
    t.restart();
    for (int i = installations + 1; i <= 2 * installations; ++i)
        InitialStates::ensure(c, i);
    const qint64 together = t.elapsed();
    // The per-installation figure is the total divided by the count. For example, 1000 ms over 200
    // installations prints 5.00 ms each.
    std::printf(
        "%-8s %4d installations: one by one %6lld ms (%.2f ms each), one transaction %6lld ms (%.2f ms "
        "each)\n",
        backend, installations, baseline, double(baseline) / installations, together,
        double(together) / installations);
}

ConnectionParams postgres(const QString &settings)
{
    ConnectionParams p;
    p.driver = QStringLiteral("QPSQL");
    for (const QString &pair : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        const QString value = pair.section(QLatin1Char('='), 1);
        if (key == QLatin1String("host"))
            p.server = value;
        else if (key == QLatin1String("port"))
            p.port = value.toInt();
        else if (key == QLatin1String("user"))
            p.login = value;
    }
    p.password = QString();
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("db"), QStringLiteral("SQLite file to create."), QStringLiteral("file"),
                      QDir::temp().filePath(QStringLiteral("rondas-bench-states.sqlite"))});
    parser.addOption({QStringLiteral("installations"), QStringLiteral("Installations per variant."),
                      QStringLiteral("count"), QStringLiteral("200")});
    parser.process(app);
    const int installations = parser.value(QStringLiteral("installations")).toInt();

    const QString file = parser.value(QStringLiteral("db"));
    // Removes the SQLite file with its -wal and -shm companions, both before the run so it starts
    // on a fresh database and after it so none is left behind.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
    run("sqlite", ConnectionParams::sqliteFile(file), installations);
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));

    const QString pg = qEnvironmentVariable("RONDAS_TEST_PG");
    if (!pg.isEmpty()) {
        // The admin connection goes to the server's "postgres" database, because PostgreSQL cannot
        // drop or create the database a session is connected to.
        ConnectionParams admin = postgres(pg);
        admin.database = QStringLiteral("postgres");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
            db.setHostName(admin.server);
            db.setPort(admin.port);
            db.setUserName(admin.login);
            db.setDatabaseName(admin.database);
            db.open();
            // IF EXISTS clears a database left over from an interrupted run, so the CREATE that
            // follows does not fail on it.
            QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS rondas_bench_states"));
            QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE rondas_bench_states"));
            ConnectionParams bench = admin;
            bench.database = QStringLiteral("rondas_bench_states");
            run("postgres", bench, installations);
            QSqlQuery(db).exec(QStringLiteral("DROP DATABASE rondas_bench_states"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    }
    return 0;
}
