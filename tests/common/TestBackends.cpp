/*
 * Gives tests fresh databases with the schema already built: a SQLite file always, and a
 * PostgreSQL database when RONDAS_TEST_PG is set. Each database is recorded in a process-wide list
 * as it is made. A post routine, registered with the first one, deletes the SQLite folder and
 * drops the PostgreSQL databases when the application object goes. addDataRows turns the backends
 * into rows of a data-driven test.
 */
#include "TestBackends.h"

#include "core/db/Connection.h"
#include "core/db/SchemaBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace
{

QMap<QString, QString> pgSettings()
{
    // RONDAS_TEST_PG holds space-separated key=value pairs: "host=db port=5433" gives host db and
    // port 5433. A pair with no key or no '=' is skipped, and a value keeps any later '='.
    QMap<QString, QString> out;
    for (const QString &pair :
         qEnvironmentVariable("RONDAS_TEST_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return out;
}

void createSchema(const ConnectionParams &params)
{
    Connection c;
    c.setParams(params);
    c.open();
    SchemaBuilder::create(c);
    c.close();
}

QSqlDatabase openPgAdmin(const ConnectionParams &params, bool required = true)
{
    // Databases are created and dropped from the postgres database, as PostgreSQL cannot drop the
    // database a session is connected to.
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pg-admin"));
    admin.setHostName(params.server);
    admin.setPort(params.port);
    admin.setUserName(params.login);
    admin.setDatabaseName(QStringLiteral("postgres"));
    // Cleanup passes required false, so with an unreachable server the drops just fail instead of
    // ending the process.
    if (!admin.open() && required)
        qFatal("PostgreSQL: %s", qPrintable(admin.lastError().text()));
    return admin;
}

// What a test program created, removed when its application object goes: the folder of its
// SQLite files and its PostgreSQL databases (dropped even while a connection is left open).
struct Leftovers {
    QString sqliteFolder;
    ConnectionParams pgServer;
    QStringList pgDatabases;
};

Leftovers &leftovers()
{
    static Leftovers all;
    return all;
}

void removeLeftovers()
{
    Leftovers &all = leftovers();
    if (!all.sqliteFolder.isEmpty())
        QDir(all.sqliteFolder).removeRecursively();
    if (!all.pgDatabases.isEmpty()) {
        {
            QSqlDatabase admin = openPgAdmin(all.pgServer, false);
            QSqlQuery q(admin);
            for (const QString &name : std::as_const(all.pgDatabases))
                q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pg-admin"));
    }
    all = {};
}

void registerCleanup()
{
    static bool registered = false;
    if (!registered)
        qAddPostRoutine(removeLeftovers);
    registered = true;
}

void runPgCtl(const QString &action)
{
    // The command comes from RONDAS_TEST_PG_CTL and runs through sh, so it may carry its own
    // arguments; a 60 s timeout or a non-zero exit ends the test program.
    const QString command =
        qEnvironmentVariable("RONDAS_TEST_PG_CTL") + QStringLiteral(" -m fast -w ") + action;
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("pg_ctl %s failed: %s", qPrintable(action), p.readAllStandardError().constData());
}

} // namespace

bool TestBackends::postgresAvailable()
{
    return !qEnvironmentVariableIsEmpty("RONDAS_TEST_PG");
}

TestBackend TestBackends::freshSqlite(const QString &tag)
{
    static int counter = 0;
    // One folder per process, named by its pid, holds every file; the counter keeps names apart,
    // so tag orders gives orders-1.sqlite, then orders-2.sqlite.
    const QString dir =
        QDir::temp().filePath(QStringLiteral("rondas-tests-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(dir);
    registerCleanup();
    leftovers().sqliteFolder = dir;
    TestBackend b{QStringLiteral("sqlite"), {}};
    b.params.driver = QStringLiteral("QSQLITE");
    b.params.database = QDir(dir).filePath(QStringLiteral("%1-%2.sqlite").arg(tag).arg(++counter));
    // A file left by an earlier run under the same pid is removed before the schema is built.
    QFile::remove(b.params.database);
    createSchema(b.params);
    return b;
}

TestBackend TestBackends::freshPostgres(const QString &tag)
{
    static int counter = 0;
    const QMap<QString, QString> pg = pgSettings();
    TestBackend b{QStringLiteral("postgres"), {}};
    b.params.driver = QStringLiteral("QPSQL");
    b.params.server = pg.value(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    b.params.port = pg.value(QStringLiteral("port"), QStringLiteral("5432")).toInt();
    b.params.login = pg.value(QStringLiteral("user"), QStringLiteral("postgres"));
    b.params.password = QString();
    b.params.timeoutSeconds = 10;
    // Lowercased, as PostgreSQL folds unquoted names: tag Orders in process 4242 gives
    // rondas_orders_4242_1.
    b.params.database = QStringLiteral("rondas_%1_%2_%3")
                            .arg(tag.toLower())
                            .arg(QCoreApplication::applicationPid())
                            .arg(++counter);
    // Recorded before the database is created, so the drop at exit covers it.
    registerCleanup();
    leftovers().pgServer = b.params;
    leftovers().pgDatabases << b.params.database;
    {
        QSqlDatabase admin = openPgAdmin(b.params);
        QSqlQuery q(admin);
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(b.params.database));
        if (!q.exec(QStringLiteral("CREATE DATABASE %1").arg(b.params.database)))
            qFatal("PostgreSQL: %s", qPrintable(q.lastError().text()));
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pg-admin"));
    createSchema(b.params);
    return b;
}

QList<TestBackend> TestBackends::fresh(const QString &tag)
{
    QList<TestBackend> out{freshSqlite(tag)};
    if (postgresAvailable())
        out << freshPostgres(tag);
    return out;
}

void TestBackends::addDataRows(const QString &tag)
{
    // Each backend becomes a row named sqlite or postgres, whose backend column a test reads with
    // QFETCH.
    QTest::addColumn<TestBackend>("backend");
    for (const TestBackend &b : fresh(tag))
        QTest::newRow(qPrintable(b.name)) << b;
}

void TestBackends::stopPostgres()
{
    runPgCtl(QStringLiteral("stop"));
}

void TestBackends::startPostgres()
{
    runPgCtl(QStringLiteral("start"));
}
