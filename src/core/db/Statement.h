#pragma once

#include <QStringList>
#include <QVariantMap>

class Connection;

// Runs statements that return no rows (deletions, updates), with every value bound.
class Statement
{
public:
    explicit Statement(Connection *connection) : m_connection(connection) {}

    QStringList &sql() { return m_sql; }
    void setParam(const QString &name, const QVariant &value) { m_params.insert(name, value); }
    // Returns the number of rows the statement touched.
    int execute();

private:
    Connection *m_connection;
    QStringList m_sql;
    QVariantMap m_params;
};
