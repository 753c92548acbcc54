/*
 * Stores query rows column by column, one StoredColumn per field, and counts rows apart from them.
 * endRow() advances the count once every column has taken its value.
 */
#include "core/db/QueryRows.h"

QueryRows::QueryRows(const QList<StoredColumn::Kind> &kinds)
{
    m_columns.reserve(kinds.size());
    for (StoredColumn::Kind kind : kinds)
        m_columns.append(StoredColumn(kind));
}

void QueryRows::appendRow(const QVector<QVariant> &values)
{
    // values.value(i) gives null past the vector's end, so a short vector still adds one value to
    // every column.
    for (int i = 0; i < m_columns.size(); ++i)
        m_columns[i].append(values.value(i));
    endRow();
}

QVector<QVariant> QueryRows::row(int row) const
{
    QVector<QVariant> values(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i)
        values[i] = m_columns[i].value(row);
    return values;
}

void QueryRows::removeRow(int row)
{
    // An out-of-range row is ignored.
    if (row < 0 || row >= m_rows)
        return;
    for (StoredColumn &c : m_columns)
        c.remove(row);
    --m_rows;
}

void QueryRows::squeeze()
{
    for (StoredColumn &c : m_columns)
        c.squeeze();
}
