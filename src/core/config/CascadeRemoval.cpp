#include "core/config/CascadeRemoval.h"

#include "core/db/RowGone.h"
#include "core/db/SqlRunner.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>

namespace
{

int run(Connection &connection, const QString &sql, int key)
{
    Statement statement(&connection);
    statement.sql() << sql;
    statement.setParam(QStringLiteral("PAR_ID"), key);
    return statement.execute();
}

// The row that another copy removed first: said, not passed over.
void runOnRow(Connection &connection, const QString &sql, int key)
{
    if (run(connection, sql, key) == 0)
        throw RowGone();
}

qint64 count(Connection &connection, const QString &sql, int key)
{
    QSqlQuery q = SqlRunner::run(connection, sql, {{QStringLiteral("PAR_ID"), key}});
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

} // namespace

CascadeRemoval::PointDependents CascadeRemoval::pointDependents(Connection &connection, int point)
{
    return {count(connection,
                  QStringLiteral("Select Count(*) from RondasHistorial where IdRondaPonto = :PAR_ID"), point),
            count(connection, QStringLiteral("Select Count(*) from RondaPntValid where ApPntRonda = :PAR_ID"),
                  point)};
}

qint64 CascadeRemoval::roundEntries(Connection &connection, int round)
{
    return count(connection, QStringLiteral("Select Count(*) from RondaPntValid where ApNomeId = :PAR_ID"),
                 round);
}

// The row itself goes first: its lock makes a route entry being added to it at the same time
// (RowLock) either wait and be removed below with the others, or find the row gone.
void CascadeRemoval::removePoint(Connection &connection, int point)
{
    Transaction transaction(connection);
    runOnRow(connection, QStringLiteral("Delete from RondasPonto where IdReRdPnt = :PAR_ID"), point);
    run(connection, QStringLiteral("Delete from RondaPntValid where ApPntRonda = :PAR_ID"), point);
    run(connection, QStringLiteral("Delete from RondasHistorial where IdRondaPonto = :PAR_ID"), point);
    transaction.commit();
}

void CascadeRemoval::removeRound(Connection &connection, int round)
{
    Transaction transaction(connection);
    runOnRow(connection, QStringLiteral("Delete from RondaNome where IdRegRdNome = :PAR_ID"), round);
    run(connection, QStringLiteral("Delete from RondaPntValid where ApNomeId = :PAR_ID"), round);
    transaction.commit();
}
