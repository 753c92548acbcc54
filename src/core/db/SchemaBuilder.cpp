#include "core/db/SchemaBuilder.h"

#include "core/db/Connection.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"

#include <algorithm>

// The tables this program creates keep their binary columns (photos) last: a row store such as
// SQLite's then reads a list's columns without stepping over a photo. Every statement names its
// columns, so the order changes nothing else. The central SQL Server database keeps the layout
// it has in the field.
QList<SchemaColumn> SchemaBuilder::laidOut(const SchemaTable &table, const Dialect &dialect)
{
    QList<SchemaColumn> columns = table.columns;
    if (dialect.driver() != QLatin1String("QODBC"))
        std::stable_partition(columns.begin(), columns.end(),
                              [](const SchemaColumn &c) { return c.type != ColumnType::Binary; });
    return columns;
}

QStringList SchemaBuilder::statements(const Dialect &dialect)
{
    QStringList out;
    for (const SchemaTable &t : Schema::tables()) {
        QStringList columns;
        for (const SchemaColumn &c : laidOut(t, dialect))
            columns << QStringLiteral("    %1 %2").arg(c.name, dialect.columnDefinition(c));
        out << QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(t.name, columns.join(QStringLiteral(",\n")));
        out << dialect.tableOptions(t);
        for (const SchemaIndex &ix : t.indexes)
            out << QStringLiteral("CREATE INDEX %1 ON %2 (%3)%4")
                       .arg(ix.name, t.name, ix.columns.join(QStringLiteral(", ")),
                            dialect.indexInclude(ix.include));
    }
    return out;
}

void SchemaBuilder::create(Connection &connection)
{
    for (const QString &sql : statements(connection.dialect())) {
        Statement s(&connection);
        s.sql() << sql;
        s.execute();
    }
}
