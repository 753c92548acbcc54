// rondas-demogen: fills an empty Rondas database with demo data, on SQLite, PostgreSQL or SQL Server.

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SchemaBuilder.h"
#include "core/db/SqlRunner.h"
#include "core/db/SqliteFile.h"
#include "core/util/Clock.h"
#include "core/util/DataFolder.h"
#include "demo/DemoData.h"
#include "demo/LiveWalker.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

namespace
{

// %1 is filled with AppSettings' default INI path, so the help names the file that would actually
// be read.
QString description()
{
    return QStringLiteral(
               "Enche uma base de dados das rondas vazia com dados de demonstração: o grupo 1 com as suas\n"
               "instalações, uma instalação fora de qualquer grupo, pontos, estados, rondas, utilizadores e\n"
               "leituras dos últimos dias.\n"
               "Base de dados: a do ficheiro de configuração do programa, %1,\n"
               "alterável pelas opções abaixo; sem nenhuma, a de demonstração do programa (que --create não\n"
               "cria: só o programa a cria).\n"
               "Saída: 0 dados gravados; 1 dados não gravados (o motivo numa linha do erro padrão);\n"
               "2 argumentos inválidos.\n"
               "Exemplos:\n"
               "  rondas-demogen --database demo.sqlite --create\n"
               "  rondas-demogen --database bench.sqlite --create --installations 20 --days 365 \\\n"
               "      --total 1000000 --photo-share 0.01\n"
               "  rondas-demogen --driver QPSQL --server 127.0.0.1 --port 5432 --database rondas --login "
               "postgres")
        .arg(AppSettings::defaultIniPath());
}

void addOptions(QCommandLineParser &parser)
{
    // Defaults come from a default-constructed DemoDataOptions, so the help text and the parser's
    // defaults show the generator's own values.
    const DemoDataOptions defaults;
    const QString n = QStringLiteral("n");
    const QString share = QStringLiteral("parte");
    parser.addOptions({
        {QStringLiteral("create"), QStringLiteral("Cria primeiro as tabelas (SQLite e PostgreSQL).")},
        {QStringLiteral("installations"),
         QStringLiteral("Instalações ao todo; a última não pertence a nenhum grupo. Por omissão: %1.")
             .arg(defaults.installations),
         n, QString::number(defaults.installations)},
        {QStringLiteral("days"),
         QStringLiteral("Dias de leituras, até hoje. Por omissão: %1.").arg(defaults.days), n,
         QString::number(defaults.days)},
        {QStringLiteral("readings-per-day"),
         QStringLiteral("Leituras por instalação e por dia. Por omissão: %1.").arg(defaults.readingsPerDay),
         n, QString::number(defaults.readingsPerDay)},
        {QStringLiteral("total"),
         QStringLiteral("Cerca de tantas leituras ao todo (em vez de --readings-per-day)."), n},
        {QStringLiteral("photo-share"),
         QStringLiteral("Parte das leituras com fotografia, de 0 a 1. Por omissão: %1.")
             .arg(defaults.photoShare),
         share, QString::number(defaults.photoShare)},
        {QStringLiteral("problem-share"),
         QStringLiteral("Parte das leituras com um problema, de 0 a 1. Por omissão: %1.")
             .arg(defaults.problemShare),
         share, QString::number(defaults.problemShare)},
        {QStringLiteral("batch"),
         QStringLiteral("Leituras por transação. Por omissão: %1.").arg(defaults.batchSize), n,
         QString::number(defaults.batchSize)},
        {QStringLiteral("live"),
         QStringLiteral("Depois continua a escrever leituras à medida que o tempo passa, algumas "
                        "atrasadas, algumas incompletas, algumas apressadas, até ser parado; numa base de "
                        "dados já cheia, só isso.")},
        {QStringLiteral("seed"),
         QStringLiteral("Semente das escolhas ao acaso. Por omissão: %1.").arg(defaults.seed), n,
         QString::number(defaults.seed)},
    });
}

DemoDataOptions optionsFrom(const ToolCommandLine &line)
{
    DemoDataOptions options;
    // The floor of 2 keeps at least one installation for group 1 besides the last one, which per
    // the help belongs to no group.
    options.installations = int(line.integer(QStringLiteral("installations"), 2, 10000));
    options.days = int(line.integer(QStringLiteral("days"), 1, 36500));
    options.readingsPerDay = int(line.integer(QStringLiteral("readings-per-day"), 1, 1000000));
    // --total has no parser default, so it is read only when given; otherwise totalReadings keeps
    // DemoDataOptions' own value.
    if (line.parser().isSet(QStringLiteral("total")))
        options.totalReadings = line.integer(QStringLiteral("total"), 1, 10000000000LL);
    options.photoShare = line.number(QStringLiteral("photo-share"), 0, 1);
    options.problemShare = line.number(QStringLiteral("problem-share"), 0, 1);
    // Every range passed to integer fits an int, so the casts cannot wrap.
    options.batchSize = int(line.integer(QStringLiteral("batch"), 1, 10000000));
    // The range 0 to 4294967295 is exactly quint32's, so the cast keeps the value.
    options.seed = quint32(line.integer(QStringLiteral("seed"), 0, 4294967295LL));
    return options;
}

// A SQLite file is looked at before it is opened: without --create it must be a database of the
// program that can be written; with it, a new file is made, folder included.
void checkSqliteFile(const QString &path, bool create)
{
    // With --create an existing file is not inspected here; mkpath only makes missing parent
    // folders.
    if (create) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        return;
    }
    // A missing file gets a message pointing at --create; every other state is left to
    // checkConfigured, which requires a writable database of the program.
    if (SqliteFile::inspect(path) == SqliteFile::State::Missing)
        throw AppError(QStringLiteral("A base de dados %1 não existe: dê --create para a criar.")
                           .arg(QFileInfo(path).absoluteFilePath()));
    SqliteFile::checkConfigured(path, SqliteFile::Use::Write);
}

bool holdsInstallations(Connection &connection)
{
    // The installation count decides whether the database is already filled: no row, or a count of
    // 0, means empty.
    QSqlQuery q = SqlRunner::run(connection, QStringLiteral("Select COUNT(*) from Instalacao"), {});
    return q.next() && q.value(0).toInt() > 0;
}

// Writes readings as time passes until the program is stopped.
[[noreturn]] void runLive(Connection &connection, quint32 seed)
{
    // load must run before the first step so that the walker knows the database's installations.
    LiveWalker walker(connection, seed);
    walker.load();
    std::fprintf(stderr, "a escrever leituras à medida que o tempo passa; Ctrl+C para\n");
    for (;;) {
        // Each step writes whatever readings are due by the current time and reports how many; a
        // zero is not printed.
        const int written = walker.step(Clock::now());
        if (written > 0)
            std::fprintf(stderr, "%s  %d leituras\n", qPrintable(Clock::now().toString(Qt::ISODate)),
                         written);
        // A five-second pause between steps; the loop ends only when the process is stopped.
        QThread::sleep(5);
    }
}

void fill(Connection &connection, const DemoDataOptions &options, bool create, bool live)
{
    QElapsedTimer timer;
    timer.start();
    if (create) {
        // SQL Server tables are not built here: the message names the schema script in the data
        // folder instead, and nothing is written.
        if (connection.params().driver == QLatin1String("QODBC"))
            throw AppError(QStringLiteral("no SQL Server, crie as tabelas com %1")
                               .arg(DataFolder::sqlServerSchema(DataFolder::path())));
        SchemaBuilder::create(connection);
    }
    // With --live on a database that already holds installations, generation is skipped, because
    // runLive never returns.
    if (live && holdsInstallations(connection))
        runLive(connection, options.seed);
    DemoData data(connection, options);
    data.setProgress([&timer](qint64 done, qint64 expected) {
        // "\r" rewrites the same progress line. The expected > 0 guard avoids a division by zero
        // and shows 100%. For example, done 250000 of expected 1000000 prints 25%.
        std::fprintf(stderr, "\rleituras: %lld de cerca de %lld (%d%%), %.1f s   ", done, expected,
                     int(expected > 0 ? 100 * done / expected : 100), timer.elapsed() / 1000.0);
        std::fflush(stderr);
    });
    const DemoData::Summary s = data.generate();
    std::fprintf(stderr,
                 "\n%d grupos, %d instalações, %d utilizadores, %lld leituras, %lld fotografias em %.1f s\n",
                 s.groups, s.installations, s.users, s.readings, s.photos, timer.elapsed() / 1000.0);
    // After a fresh fill, --live continues writing on the data just made.
    if (live)
        runLive(connection, options.seed);
}

// A SQLite file that did not exist before a failed run is removed, so that the failure leaves
// nothing behind.
void removeNewFile(const QString &path)
{
    // The empty suffix is the database file itself; the others are SQLite's WAL, shared-memory and
    // rollback-journal companions, removed whichever journal mode was in use.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

// The arguments as Qt decodes them, read before the application exists.
QStringList argumentsOf(int argc, char **argv)
{
    QStringList out;
    // QString::fromLocal8Bit gives the same decoding Qt applies to argv, needed here because no
    // application object exists yet to supply arguments().
    for (int i = 0; i < argc; ++i)
        out << QString::fromLocal8Bit(argv[i]);
    return out;
}

void run(int &argc, char **argv)
{
    ToolCommandLine line(description());
    addOptions(line.parser());
    line.parse(argumentsOf(argc, argv));
    if (line.answered())
        return;
    const DemoDataOptions options = optionsFrom(line);
    const ConnectionParams params = line.settings().connection;
    const bool create = line.parser().isSet(QStringLiteral("create"));
    if (create)
        ToolCommandLine::refuseCreatingDemoDatabase(params);
    const bool sqlite = params.driver == QLatin1String("QSQLITE");
    // Read before the connection opens and creates the file, so that the cleanup below knows
    // whether this run made it.
    const bool existed = QFileInfo::exists(params.database);
    if (sqlite)
        checkSqliteFile(params.database, create);

    // Photos are painted without a screen: the tool never needs a display. The application comes
    // after the checks, so that a refusal is the only line on the standard error.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc, so it is passed by reference from main, whose
    // variable outlives the application.
    QGuiApplication app(argc, argv);
    std::fprintf(stderr, "%s\n", qPrintable(ToolCommandLine::describe(params)));
    try {
        Connection connection;
        connection.setParams(params);
        connection.open();
        fill(connection, options, create, line.parser().isSet(QStringLiteral("live")));
        connection.close();
    } catch (const AppError &) {
        // Only a SQLite file created by this failed run is removed; an existing database is left
        // as it was. The rethrow lets ToolMain report the error and choose the exit code.
        if (sqlite && !existed)
            removeNewFile(params.database);
        throw;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The name is set before run so that refusals, help and version can use it before the
    // application object exists.
    QCoreApplication::setApplicationName(QStringLiteral("rondas-demogen"));
    return ToolMain::run([&argc, argv] { run(argc, argv); });
}
