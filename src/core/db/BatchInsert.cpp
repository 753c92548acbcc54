/*
 * Prepares one INSERT in the constructor and re-executes it on each add(), binding the values by
 * position after the dialect converts them. With returnKey, the statement comes from the dialect
 * and each execution reads the new key from its result row. Otherwise the statement is built here
 * with one "?" per column. Every failure goes through Connection::fail, which throws.
 */
#include "core/db/BatchInsert.h"

#include "core/db/Connection.h"
#include "core/db/Schema.h"

#include <QSqlError>

BatchInsert::BatchInsert(Connection &connection, const QString &table, const QStringList &columns,
                         bool returnKey)
    : m_connection(connection), m_columns(int(columns.size())), m_returnKey(returnKey)
{
    connection.ensureOpen();
    QString sql;
    if (returnKey) {
        const SchemaTable *described = Schema::table(table);
        const QString key = described ? described->keyColumn() : QString();
        // A table that Schema does not know, or that has no key column, cannot return a key, so
        // construction fails before anything is prepared.
        if (key.isEmpty())
            connection.fail(QStringLiteral("A tabela %1 não tem chave.").arg(table));
        sql = connection.dialect().insertReturningKey(table, columns, key);
    } else {
        QStringList marks;
        for (int i = 0; i < m_columns; ++i)
            marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    m_query = QSqlQuery(connection.database());
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        connection.fail(m_query.lastError());
}

QVariant BatchInsert::add(const QVariantList &values)
{
    // A row with the wrong number of values, such as 2 values for 3 columns, is refused before
    // anything is bound.
    if (values.size() != m_columns)
        m_connection.fail(
            QStringLiteral("Número de valores errado: %1 em vez de %2.").arg(values.size()).arg(m_columns));
    for (int i = 0; i < m_columns; ++i)
        m_query.bindValue(i, m_connection.dialect().toDatabase(values.at(i)));
    if (!m_query.exec())
        m_connection.fail(m_query.lastError());
    // The count grows only after a successful execution.
    ++m_count;
    if (!m_returnKey)
        return {};
    if (!m_query.next())
        m_connection.fail(m_query.lastError());
    const QVariant key = m_query.value(0);
    // finish() releases the result so that unread rows do not hold up the next statement on the
    // connection.
    m_query.finish();
    return key;
}
