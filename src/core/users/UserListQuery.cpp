/*
 * Writes the user list's statement and its parameters into the query without opening it. The
 * statement is the join of the users with the scope's link table, then an optional limit to the
 * logged-in user, an optional name search, and the order and direction. Unlike the login's list it
 * has no Estado condition, so users out of service are listed too.
 */
#include "core/users/UserListQuery.h"

#include "core/db/LikePattern.h"
#include "core/db/Query.h"

void UserListQuery::build(Query &query, const UserScope &scope, const QString &search, int order,
                          int direction)
{
    QStringList &sql = query.sql();
    sql.clear();
    if (scope.groupScope) {
        sql << QStringLiteral("Select * from Utilizadores, UtilizGrp Where ")
            << QStringLiteral("(ApGrp = :PAR_ID_GRP) AND (IdRegUtiliz = ApUtiliz) ");
        query.setParam(QStringLiteral("PAR_ID_GRP"), scope.idGrupo);
    } else {
        sql << QStringLiteral("Select * from Utilizadores, UtilizInst Where ")
            << QStringLiteral("(ApInst = :PAR_ID_INST) AND (IdRegUtiliz = ApUtiliz) ");
        query.setParam(QStringLiteral("PAR_ID_INST"), scope.idInstalacao);
    }
    // Anyone but an administrator is limited to the rows of his own key.
    if (!scope.administrator) {
        sql << QStringLiteral("AND (IdRegUtiliz = :PAR_ID_UTILIZ) ");
        query.setParam(QStringLiteral("PAR_ID_UTILIZ"), scope.idRegUtilizador);
    }
    // An empty search adds no condition, so every user linked to the scope is listed.
    if (!search.isEmpty()) {
        sql << QStringLiteral("AND (UPPER(NomeUtilizador) LIKE :PAR_NOME_UT ) ");
        query.setParam(QStringLiteral("PAR_NOME_UT"), LikePattern::anywhere(search));
    }
    // Any order other than ById sorts by name, and any direction other than Descending is
    // ascending. For example, order 1 with direction 1 gives " Order By IdRegUtiliz desc".
    sql << (order == ById ? QStringLiteral(" Order By IdRegUtiliz")
                          : QStringLiteral(" Order By UPPER(NomeUtilizador)"));
    sql << (direction == Descending ? QStringLiteral(" desc") : QStringLiteral(" asc"));
}
