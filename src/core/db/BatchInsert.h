#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

class Connection;

// Inserts many rows into one table through one statement, prepared once and executed once per
// row with the row's values bound. The caller groups the rows into transactions. Failures go
// through the connection's error notification and end in DbError.
class BatchInsert
{
public:
    // With returnKey, each add() returns the key the database assigned to the row.
    BatchInsert(Connection &connection, const QString &table, const QStringList &columns,
                bool returnKey = false);

    // Values in the order of the columns; a null QVariant of the column's type is NULL.
    QVariant add(const QVariantList &values);
    qint64 count() const { return m_count; }

private:
    Connection &m_connection;
    QSqlQuery m_query;
    int m_columns;
    bool m_returnKey;
    qint64 m_count = 0;
};
