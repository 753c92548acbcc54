#include "core/db/SchemaBuilder.h"

#include "core/db/Connection.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"

QStringList SchemaBuilder::statements(const Dialect &dialect)
{
    QStringList out;
    for (const SchemaTable &t : Schema::tables()) {
        QStringList columns;
        for (const SchemaColumn &c : t.columns)
            columns << QStringLiteral("    %1 %2").arg(c.name, dialect.columnDefinition(c));
        out << QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(t.name, columns.join(QStringLiteral(",\n")));
        for (const SchemaIndex &ix : t.indexes)
            out << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                       .arg(ix.name, t.name, ix.columns.join(QStringLiteral(", ")));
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
