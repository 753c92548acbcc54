#include "core/db/OdbcDialect.h"

#include "core/db/ConnectionParams.h"
#include "core/db/SchemaTable.h"
#include "core/db/WideTextSelect.h"

#include <QSqlDatabase>

namespace
{

// A value holding ';' or braces must travel in braces, with closing braces doubled.
QString odbcValue(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) &&
        !value.contains(QLatin1Char('}')))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

} // namespace

QString OdbcDialect::connectionString(const ConnectionParams &params)
{
    // A named instance is found through SQL Server's browser; an explicit port reaches the
    // server directly, whatever the instance. Timeout is FreeTDS's statement timeout: without it
    // a blocked statement waits for ever (the login timeout covers the login only).
    const bool byName = params.port <= 0 && !params.instance.isEmpty();
    QString where = QStringLiteral("SERVER=") +
                    odbcValue(byName ? params.server + QLatin1Char('\\') + params.instance : params.server);
    if (params.port > 0)
        where += QStringLiteral(";PORT=") + QString::number(params.port);
    return QStringLiteral("DRIVER={FreeTDS};%1;DATABASE=%2;UID=%3;PWD=%4;"
                          "TDS_Version=7.4;ClientCharset=UTF-8;Timeout=%5")
        .arg(where, odbcValue(params.database), odbcValue(params.login), odbcValue(params.password))
        .arg(params.timeoutSeconds);
}

QString OdbcDialect::translate(const QString &sql) const
{
    return WideTextSelect::widen(sql);
}

QString OdbcDialect::likeText(const QString &pattern) const
{
    // "[" opens a character class in T-SQL; "[[]" is the bracket itself.
    QString escaped = pattern;
    return escaped.replace(QLatin1Char('['), QStringLiteral("[[]"));
}

void OdbcDialect::configure(QSqlDatabase &db, const ConnectionParams &params) const
{
    db.setDatabaseName(connectionString(params));
    // Without a login timeout the driver waits for ever on a host that accepts and never answers.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
                             .arg(params.timeoutSeconds));
}

bool OdbcDialect::breaksConnection(const QSqlDatabase &db, const QSqlError &error) const
{
    // SQLSTATE class 08 is a connection exception (08S01: the communication link failed).
    const QString text = error.nativeErrorCode() + QLatin1Char(' ') + error.databaseText();
    return Dialect::breaksConnection(db, error) || text.contains(QLatin1String("08S01")) ||
           text.contains(QLatin1String("08003")) || text.contains(QLatin1String("08007"));
}

QString OdbcDialect::columnDefinition(const SchemaColumn &column) const
{
    switch (column.type) {
    case ColumnType::Key:
        return QStringLiteral("INT IDENTITY(1,1) NOT NULL PRIMARY KEY");
    case ColumnType::Int32:
        return QStringLiteral("INT");
    case ColumnType::Int16:
        return QStringLiteral("SMALLINT");
    case ColumnType::Text:
        return QStringLiteral("NVARCHAR(%1)").arg(column.width);
    case ColumnType::DateTime:
        // datetime rounds to 1/300 s (23:59:59.999 becomes the next midnight); datetime2(3)
        // keeps the millisecond.
        return QStringLiteral("DATETIME2(3)");
    case ColumnType::Binary:
        return QStringLiteral("VARBINARY(MAX)");
    }
    return {};
}

QStringList OdbcDialect::tableOptions(const SchemaTable &table) const
{
    // Photos live outside the rows, so that a scan of the rows (a list, a count) never steps
    // over one, whatever its size.
    for (const SchemaColumn &c : table.columns)
        if (c.type == ColumnType::Binary)
            return {QStringLiteral("EXEC sp_tableoption '%1', 'large value types out of row', 1")
                        .arg(table.name)};
    return {};
}

QString OdbcDialect::indexInclude(const QStringList &columns) const
{
    if (columns.isEmpty())
        return {};
    return QStringLiteral(" INCLUDE (%1)").arg(columns.join(QStringLiteral(", ")));
}

QString OdbcDialect::insertReturningKey(const QString &table, const QStringList &columns,
                                        const QString &key) const
{
    return QStringLiteral("INSERT INTO %1 (%2) OUTPUT INSERTED.%4 VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), placeholders(columns), key);
}
