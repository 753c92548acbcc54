#include "core/db/OdbcDialect.h"

#include "core/db/ConnectionParams.h"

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
    return QStringLiteral("DRIVER={FreeTDS};SERVER=%1;PORT=%2;DATABASE=%3;UID=%4;PWD=%5;"
                          "TDS_Version=7.4;ClientCharset=UTF-8")
        .arg(odbcValue(params.server), QString::number(params.port), odbcValue(params.database),
             odbcValue(params.login), odbcValue(params.password));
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

QString OdbcDialect::insertReturningKey(const QString &table, const QStringList &columns,
                                        const QString &key) const
{
    return QStringLiteral("INSERT INTO %1 (%2) OUTPUT INSERTED.%4 VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), placeholders(columns), key);
}
