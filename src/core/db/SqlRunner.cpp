/*
 * Runs one statement on a connection, opening the connection first if needed, after the dialect
 * has translated the statement.
 */
#include "core/db/SqlRunner.h"

#include "core/db/Connection.h"
#include "core/db/ParamBinder.h"

#include <QSqlError>

QSqlQuery SqlRunner::run(Connection &connection, const QString &sql, const QVariantMap &params,
                         bool forwardOnly)
{
    connection.ensureOpen();
    connection.checkOneResult(sql);
    const QString text = connection.dialect().translate(sql);
    QSqlQuery query(connection.database());
    query.setForwardOnly(forwardOnly);
    // Placeholders are read from the translated text, so the names bound are the ones the dialect
    // left in it.
    const QStringList names = ParamBinder::placeholderNames(text);
    // A statement without values runs as it is: servers do not prepare DDL.
    if (names.isEmpty()) {
        if (!query.exec(text))
            connection.fail(query.lastError());
        return query;
    }
    if (!query.prepare(text))
        connection.fail(query.lastError());
    ParamBinder::bind(query, connection.dialect(), names, params);
    if (!query.exec())
        connection.fail(query.lastError());
    return query;
}
