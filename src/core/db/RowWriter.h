#pragma once

#include "core/db/QueryField.h"

#include <QList>
#include <QVariant>

class Connection;
struct SchemaTable;

// Writes one row of a query back to its first table: by its key, or, in the link tables that
// have none, by the values the row had when it was read.
class RowWriter
{
public:
    RowWriter(Connection &connection, const QString &table, const QList<QueryField> &fields);

    // Returns the key the database assigned (null for a table without key).
    QVariant insert(const QVector<QVariant> &values, const QVector<bool> &changed);
    void update(const QVector<QVariant> &original, const QVector<QVariant> &values,
                const QVector<bool> &changed);
    void remove(const QVector<QVariant> &original);

    int keyField() const { return m_keyField; }

private:
    bool isOwn(int field) const;
    QString whereRow(const QVector<QVariant> &original, QVariantMap &params) const;

    Connection &m_connection;
    const SchemaTable *m_table;
    QList<QueryField> m_fields;
    int m_keyField = -1;
};
