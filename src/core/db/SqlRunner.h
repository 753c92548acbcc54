#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

class Connection;

// Prepares a statement on the connection, binds its named parameters (":PAR_X"; a parameter
// that was not given is bound as NULL), and runs it. Failures go through the connection's error
// notification and end in DbError.
class SqlRunner
{
public:
    static QSqlQuery run(Connection &connection, const QString &sql, const QVariantMap &params,
                         bool forwardOnly = true);
};
