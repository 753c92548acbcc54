#pragma once

#include "core/db/SchemaTable.h"

// The tables of the central database, in database column order: the one description from which
// the DDL of every backend is made and by which queries learn the kinds of their columns.
class Schema
{
public:
    static const QList<SchemaTable> &tables();
    static const SchemaTable *table(const QString &name);
    // Column names are unique in kind across the tables (ApIdInstalacao is an integer everywhere),
    // so a column's kind can be found by its name alone.
    static const SchemaColumn *findColumn(const QString &name);
};
