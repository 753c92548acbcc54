#pragma once

#include <QStringList>
#include <QVariantMap>

class Dialect;
class QSqlQuery;

// Binds named ":PAR_X" values onto a prepared statement, each as the backend takes it (date-times
// as wall-clock text to the millisecond). Every statement that binds by name goes through here.
//
//     q.prepare(text);
//     ParamBinder::bind(q, dialect, ParamBinder::placeholderNames(text), params);
class ParamBinder
{
public:
    // The distinct names of the statement's placeholders, in order of first appearance.
    static QStringList placeholderNames(const QString &sql);
    // Binds each name to its value; a name without a value is bound as NULL.
    static void bind(QSqlQuery &query, const Dialect &dialect, const QStringList &names,
                     const QVariantMap &values);
    // Binds just the values given: a prepared statement run again with some values changed.
    static void bind(QSqlQuery &query, const Dialect &dialect, const QVariantMap &values);
};
