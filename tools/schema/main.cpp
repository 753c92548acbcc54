// rondas-schema: creates the Rondas tables on SQLite or PostgreSQL, or prints their DDL for any backend.

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/db/SchemaBuilder.h"
#include "core/util/DataFolder.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolMain.h"
#include "tools/common/UsageError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <cstdio>

namespace
{

// The backends that --print accepts, matched after the value is trimmed and upper-cased.
const QStringList PrintDrivers{QStringLiteral("QODBC"), QStringLiteral("QPSQL"), QStringLiteral("QSQLITE")};

QString description()
{
    // %1 is filled with the default INI path, so the help text names the configuration file.
    return QStringLiteral(
               "Cria as tabelas e os índices das rondas numa base de dados SQLite ou PostgreSQL vazia, ou\n"
               "escreve o DDL de qualquer uma das bases de dados.\n"
               "Base de dados: a do ficheiro de configuração do programa, %1,\n"
               "alterável pelas opções abaixo (a de demonstração, só o programa a cria).\n"
               "Saída: 0 tabelas criadas; 1 tabelas não criadas (nada criado; o motivo numa linha do erro\n"
               "padrão); 2 argumentos inválidos.\n"
               "Exemplos:\n"
               "  rondas-schema --print QODBC\n"
               "  rondas-schema --driver QSQLITE --database rondas.sqlite\n"
               "  rondas-schema --driver QPSQL --server 127.0.0.1 --port 5432 --database rondas --login "
               "postgres")
        .arg(AppSettings::defaultIniPath());
}

void printSchema(const QString &value)
{
    // The value is normalised so that " qsqlite " names QSQLITE, while the error message echoes
    // the value as typed.
    const QString driver = value.trimmed().toUpper();
    if (!PrintDrivers.contains(driver))
        throw UsageError(QStringLiteral("--print %1: tem de ser QODBC, QPSQL ou QSQLITE").arg(value));
    std::printf("-- Rondas database schema for %s, as printed by: rondas-schema --print %s\n\n",
                qPrintable(driver), qPrintable(driver));
    // Each statement is followed by a semicolon and a blank line, so the printed DDL reads as a
    // script.
    for (const QString &statement : SchemaBuilder::statements(*Dialect::forDriver(driver)))
        std::printf("%s;\n\n", qPrintable(statement));
}

// All tables or none: both backends take DDL inside a transaction.
void createTables(const ConnectionParams &params)
{
    Connection connection;
    connection.setParams(params);
    connection.open();
    QSqlDatabase db = connection.database();
    if (!db.transaction())
        connection.fail(db.lastError());
    try {
        SchemaBuilder::create(connection);
        if (!db.commit())
            connection.fail(db.lastError());
    } catch (const DbError &) {
        // The rollback runs only on a DbError; the error is rethrown so run can remove a new file
        // and report the failure.
        db.rollback();
        throw;
    }
    // Reached only after a successful commit.
    connection.close();
}

// A SQLite file that did not exist before a failed run is removed, so that the failure leaves
// nothing behind.
void removeNewFile(const QString &path)
{
    // Removes the database file and the -wal, -shm and -journal files that SQLite may create
    // beside it. A file that is not there is simply not removed.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

void run(const QStringList &arguments)
{
    ToolCommandLine line(description());
    line.parser().addOption({QStringLiteral("print"),
                             QStringLiteral("Escreve o DDL para QODBC, QPSQL ou QSQLITE e termina."),
                             QStringLiteral("controlador")});
    // When the parsed line is already answered, the run ends with nothing else done.
    line.parse(arguments);
    if (line.answered())
        return;
    // --print needs no database, so it is handled before any settings are read.
    if (line.parser().isSet(QStringLiteral("print")))
        return printSchema(line.parser().value(QStringLiteral("print")));

    const ConnectionParams params = line.settings().connection;
    // SQL Server's tables come from the reviewed script, delivered with the programs.
    if (params.driver == QLatin1String("QODBC"))
        throw AppError(QStringLiteral("este comando cria as tabelas em QSQLITE ou QPSQL; no SQL Server "
                                      "(QODBC) execute %1, ou escreva o DDL com --print QODBC")
                           .arg(DataFolder::sqlServerSchema(DataFolder::path())));
    ToolCommandLine::refuseCreatingDemoDatabase(params);
    const bool sqlite = params.driver == QLatin1String("QSQLITE");
    // Recorded before anything touches the path, so a failure removes only a file this run created
    // and never one that existed before.
    const bool existed = QFileInfo::exists(params.database);
    // The folder is created first so that opening can create the SQLite file inside it.
    if (sqlite)
        QDir().mkpath(QFileInfo(params.database).absolutePath());
    try {
        createTables(params);
    } catch (const DbError &) {
        // Only a DbError removes the file; other exceptions propagate and leave it in place.
        if (sqlite && !existed)
            removeNewFile(params.database);
        throw;
    }
    // The success line goes to the standard error stream, leaving standard output for the --print
    // DDL.
    std::fprintf(stderr, "tabelas criadas: %s\n", qPrintable(ToolCommandLine::describe(params)));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rondas-schema"));
    return ToolMain::run([&app] { run(app.arguments()); });
}
