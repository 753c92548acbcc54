/*
 * Builds and runs the INSERT, UPDATE and DELETE for one row of a query's first table, as Schema
 * describes it. insert and update write only the changed fields that belong to that table. update
 * and remove find the row through whereRow, by the key or, in a keyless table, by every value
 * read.
 */
#include "core/db/RowWriter.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/RowGone.h"
#include "core/db/Schema.h"
#include "core/db/SqlRunner.h"

RowWriter::RowWriter(Connection &connection, const QString &table, const QList<QueryField> &fields)
    : m_connection(connection), m_table(Schema::table(table)), m_fields(fields)
{
    // Throwing here lets every other member use m_table without checking it.
    if (!m_table)
        throw DbError(QStringLiteral("Tabela desconhecida: %1").arg(table));
    // m_keyField stays -1 when the table has no key or the query did not select it, and that makes
    // whereRow compare all read values.
    for (int i = 0; i < m_fields.size(); ++i)
        if (isOwn(i) && m_fields[i].column == m_table->keyColumn())
            m_keyField = i;
}

bool RowWriter::isOwn(int field) const
{
    return !m_fields[field].calculated && m_fields[field].table == m_table->name;
}

QVariant RowWriter::insert(const QVector<QVariant> &values, const QVector<bool> &changed)
{
    QStringList columns;
    QVariantMap params;
    for (int i = 0; i < m_fields.size(); ++i) {
        // The key is skipped because the database assigns it, and unchanged fields are skipped as
        // well.
        if (!isOwn(i) || i == m_keyField || !changed[i])
            continue;
        columns << m_fields[i].column;
        params.insert(m_fields[i].column, values[i]);
    }
    const QString key = m_table->keyColumn();
    if (key.isEmpty()) {
        SqlRunner::run(
            m_connection,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                .arg(m_table->name, columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :"))),
            params);
        return {};
    }
    // The dialect's statement returns the new key in its first column; if no row comes back, the
    // connection's fail reports it.
    QSqlQuery q = SqlRunner::run(
        m_connection, m_connection.dialect().insertReturningKey(m_table->name, columns, key), params);
    if (!q.next())
        m_connection.fail(QStringLiteral("A base de dados não devolveu a chave do novo registo."));
    return q.value(0).toInt();
}

QString RowWriter::whereRow(const QVector<QVariant> &original, QVariantMap &params) const
{
    QStringList terms;
    for (int i = 0; i < m_fields.size(); ++i) {
        // Deferred (binary) fields are never compared, because their values were not read.
        if (!isOwn(i) || (m_keyField >= 0 && i != m_keyField) || m_fields[i].deferred)
            continue;
        // The OLD_ prefix keeps these values apart from the SET values, which update stores in the
        // same map under the bare column names.
        const QString name = QStringLiteral("OLD_") + m_fields[i].column;
        // Example: a UtilizGrp row read as ApUtiliz 3, ApGrp 7, Estado NULL gives "ApUtiliz =
        // :OLD_ApUtiliz AND ApGrp = :OLD_ApGrp AND Estado IS NULL", because = NULL never matches.
        if (original[i].isNull()) {
            terms << m_fields[i].column + QStringLiteral(" IS NULL");
        } else {
            terms << QStringLiteral("%1 = :%2").arg(m_fields[i].column, name);
            params.insert(name, original[i]);
        }
    }
    if (terms.isEmpty())
        throw DbError(QStringLiteral("O registo não pode ser identificado na tabela %1.").arg(m_table->name));
    return terms.join(QStringLiteral(" AND "));
}

void RowWriter::update(const QVector<QVariant> &original, const QVector<QVariant> &values,
                       const QVector<bool> &changed)
{
    QStringList sets;
    QVariantMap params;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!isOwn(i) || i == m_keyField || !changed[i])
            continue;
        sets << QStringLiteral("%1 = :%1").arg(m_fields[i].column);
        params.insert(m_fields[i].column, values[i]);
    }
    if (sets.isEmpty())
        return;
    const QString where = whereRow(original, params);
    const QSqlQuery q = SqlRunner::run(m_connection,
                                       QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                           .arg(m_table->name, sets.join(QStringLiteral(", ")), where),
                                       params);
    // Removed by another copy since it was listed: the change would be lost without a word.
    if (q.numRowsAffected() == 0)
        throw RowGone();
}

void RowWriter::remove(const QVector<QVariant> &original)
{
    QVariantMap params;
    const QString where = whereRow(original, params);
    const QSqlQuery q = SqlRunner::run(
        m_connection, QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table->name, where), params);
    if (q.numRowsAffected() == 0)
        throw RowGone();
}
