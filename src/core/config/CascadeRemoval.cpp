#include "core/config/CascadeRemoval.h"

#include "core/db/Statement.h"
#include "core/db/Transaction.h"

namespace
{

void run(Connection &connection, const QString &sql, int key)
{
    Statement statement(&connection);
    statement.sql() << sql;
    statement.setParam(QStringLiteral("PAR_ID"), key);
    statement.execute();
}

} // namespace

void CascadeRemoval::removePoint(Connection &connection, int point)
{
    Transaction transaction(connection);
    run(connection, QStringLiteral("Delete from RondasHistorial where IdRondaPonto = :PAR_ID"), point);
    run(connection, QStringLiteral("Delete from RondaPntValid where ApPntRonda = :PAR_ID"), point);
    run(connection, QStringLiteral("Delete from RondasPonto where IdReRdPnt = :PAR_ID"), point);
    transaction.commit();
}

void CascadeRemoval::removeRound(Connection &connection, int round)
{
    Transaction transaction(connection);
    run(connection, QStringLiteral("Delete from RondaPntValid where ApNomeId = :PAR_ID"), round);
    run(connection, QStringLiteral("Delete from RondaNome where IdRegRdNome = :PAR_ID"), round);
    transaction.commit();
}
