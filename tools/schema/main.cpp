// rondas-schema: creates the Rondas tables on SQLite or PostgreSQL, or prints their DDL for any backend.

#include "../common/ConnectionOptions.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/db/SchemaBuilder.h"
#include "core/util/DataFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <cstdio>

using ConnectionOptions::die;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rondas-schema"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates the Rondas tables and indexes on an empty SQLite or PostgreSQL database, or prints\n"
        "the DDL for any backend.\n"
        "Examples:\n"
        "  rondas-schema --print QODBC\n"
        "  rondas-schema --driver QSQLITE --database rondas.sqlite\n"
        "  rondas-schema --driver QPSQL --server 127.0.0.1 --port 5432 --database rondas --login postgres"));
    parser.addHelpOption();
    ConnectionOptions::addVersion(parser);
    parser.addOptions(
        {{QStringLiteral("print"), QStringLiteral("Print the DDL for QODBC, QPSQL or QSQLITE and stop."),
          QStringLiteral("driver")}});
    ConnectionOptions::add(parser, QStringLiteral("QSQLITE or QPSQL (for SQL Server, print the DDL)."));
    parser.process(app);

    if (parser.isSet(QStringLiteral("print"))) {
        const QString driver = ConnectionOptions::checkedDriver(
            parser.value(QStringLiteral("print")),
            {QStringLiteral("QODBC"), QStringLiteral("QPSQL"), QStringLiteral("QSQLITE")});
        std::printf("-- Rondas database schema for %s, as printed by: rondas-schema --print %s\n\n",
                    qPrintable(driver), qPrintable(driver));
        for (const QString &statement : SchemaBuilder::statements(*Dialect::forDriver(driver)))
            std::printf("%s;\n\n", qPrintable(statement));
        return 0;
    }

    // SQL Server's tables come from the reviewed script, delivered with the programs.
    if (parser.value(QStringLiteral("driver")).trimmed().toUpper() == QLatin1String("QODBC"))
        die(QStringLiteral("this command creates the tables on QSQLITE or QPSQL; on SQL Server (QODBC) run "
                           "%1, or print the DDL with --print QODBC")
                .arg(DataFolder::sqlServerSchema(DataFolder::path())));
    const ConnectionParams params =
        ConnectionOptions::read(parser, {QStringLiteral("QSQLITE"), QStringLiteral("QPSQL")});
    const bool existed = QFileInfo::exists(params.database);
    try {
        Connection connection;
        connection.setParams(params);
        connection.open();
        // All tables or none: both backends take DDL inside a transaction.
        QSqlDatabase db = connection.database();
        if (!db.transaction())
            connection.fail(db.lastError());
        try {
            SchemaBuilder::create(connection);
            if (!db.commit())
                connection.fail(db.lastError());
        } catch (const DbError &) {
            db.rollback();
            throw;
        }
        connection.close();
    } catch (const DbError &e) {
        ConnectionOptions::removeNewSqliteFile(params, existed);
        die(e.message());
    }
    std::fprintf(stderr, "tables created: %s\n", qPrintable(ConnectionOptions::describe(params)));
    return 0;
}
