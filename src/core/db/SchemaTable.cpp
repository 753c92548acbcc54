/*
 * Looks up a table's identity column, or a column by name, with a linear search over the columns
 * in their order.
 */
#include "core/db/SchemaTable.h"

QString SchemaTable::keyColumn() const
{
    for (const SchemaColumn &c : columns)
        if (c.type == ColumnType::Key)
            return c.name;
    return {};
}

const SchemaColumn *SchemaTable::column(const QString &columnName) const
{
    for (const SchemaColumn &c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}
