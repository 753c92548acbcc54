#pragma once

#include "core/db/QueryField.h"

#include <QList>
#include <QString>

// Turns "Select * from A, B ..." over known tables into an explicit column list, so that the
// second of two same-named columns can be named "<name>_1" and binary columns are left out of
// the list (they are read for one row at a time).
class SelectExpander
{
public:
    struct Result {
        bool expanded = false;
        QString sql;
        QList<QueryField> fields; // every column of the tables, in order, deferred ones included
    };

    static Result expand(const QString &sql);
    // The first table named after FROM: the one that appended, edited and deleted rows go to.
    static QString firstTable(const QString &sql);
    // Appends "_1", "_2"... to names already taken.
    static QString uniqueName(const QString &name, const QList<QueryField> &taken);
};
