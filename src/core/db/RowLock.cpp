#include "core/db/RowLock.h"

#include "core/db/DbError.h"
#include "core/db/RowGone.h"
#include "core/db/Schema.h"
#include "core/db/Statement.h"

namespace RowLock
{

void require(Connection &connection, const QString &table, int key)
{
    const SchemaTable *t = Schema::table(table);
    if (!t || t->columns.size() < 2)
        throw DbError(QStringLiteral("Tabela desconhecida: %1").arg(table));
    // Any column but the key: SQL Server refuses to set an identity column, even to itself.
    const QString column = t->columns.at(1).name;
    Statement touch(&connection);
    touch.sql()
        << QStringLiteral("Update %1 Set %2 = %2 Where %3 = :PAR_ID").arg(t->name, column, t->keyColumn());
    touch.setParam(QStringLiteral("PAR_ID"), key);
    if (touch.execute() == 0)
        throw RowGone();
}

} // namespace RowLock
