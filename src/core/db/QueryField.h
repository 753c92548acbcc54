#pragma once

#include "core/db/ColumnType.h"

#include <QString>

// One column of a query's rows.
struct QueryField {
    QString name; // the name callers use; the second of two equal names gets "_1"
    ColumnType type = ColumnType::Text;
    QString table;         // the table it comes from, when known
    QString column;        // its name in that table
    bool deferred = false; // binary: read for one row when asked for, never for the whole list
    bool calculated = false;
};
