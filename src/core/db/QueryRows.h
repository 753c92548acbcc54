#pragma once

#include "core/db/StoredColumn.h"

#include <QList>
#include <QVariant>
#include <QVector>

// The rows of a query, held by column (see StoredColumn). Whole rows as QVariants are made only
// for the one row that is edited, appended or written back.
class QueryRows
{
public:
    QueryRows() = default;
    explicit QueryRows(const QList<StoredColumn::Kind> &kinds);

    int rowCount() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0; }
    int columnCount() const { return int(m_columns.size()); }
    StoredColumn &column(int i) { return m_columns[i]; }
    const StoredColumn &column(int i) const { return m_columns[i]; }

    // Every column takes one more value: a row read ends with this, appended rows with appendRow.
    void endRow() { ++m_rows; }
    void appendRow(const QVector<QVariant> &values);
    QVector<QVariant> row(int row) const;
    void removeRow(int row);
    void squeeze();

private:
    QList<StoredColumn> m_columns;
    int m_rows = 0;
};
