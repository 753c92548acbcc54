#pragma once

#include <QString>
#include <QVariantMap>

class Connection;

// Writes one row into a table of a test database and returns the key it was given.
class TestRows
{
public:
    static int insert(Connection &connection, const QString &table, const QString &key,
                      const QVariantMap &values);
};
