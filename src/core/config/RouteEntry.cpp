/*
 * Adds one point to a round's route inside one transaction. Both rows are checked first, so that
 * an insert cannot outlive a removal of either row made at the same time.
 */
#include "core/config/RouteEntry.h"

#include "core/db/RowLock.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

namespace RouteEntry
{

void add(Connection &connection, int installation, int round, int point)
{
    inTransaction(connection, [&] {
        // Both checks run before the insert, inside the same transaction. A missing round or point
        // raises RowGone before anything is written.
        RowLock::require(connection, QStringLiteral("RondaNome"), round);
        RowLock::require(connection, QStringLiteral("RondasPonto"), point);
        // Position 0: the entry goes first until the user gives it a place.
        Statement insert(&connection);
        insert.sql() << QStringLiteral(
                            "Insert into RondaPntValid (IdPos, ApIdInstalacao, ApNomeId, ApPntRonda) ")
                     << QStringLiteral("Values (0, :PAR_ID_INST, :PAR_ID_RD, :PAR_ID_PNT)");
        insert.setParam(QStringLiteral("PAR_ID_INST"), installation);
        insert.setParam(QStringLiteral("PAR_ID_RD"), round);
        insert.setParam(QStringLiteral("PAR_ID_PNT"), point);
        insert.execute();
    });
}

} // namespace RouteEntry
