#include "TestRows.h"

#include "core/db/Query.h"

int TestRows::insert(Connection &connection, const QString &table, const QString &key,
                     const QVariantMap &values)
{
    Query q(&connection);
    q.sql() << QStringLiteral("Select TOP 1 * from %1").arg(table);
    q.open();
    q.append();
    for (auto it = values.begin(); it != values.end(); ++it)
        q.setValue(it.key(), it.value());
    q.post();
    return q.value(key).toInt();
}
