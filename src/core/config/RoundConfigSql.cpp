/*
 * Holds the parameter names and the SQL pieces of the round configuration lists. Each statement
 * comes back one piece per element, in the order they form the statement, and a search piece is
 * added only when `searched` is true. The parameter names here have no colon, and the SQL refers
 * to them with one.
 */
#include "core/config/RoundConfigSql.h"

const QString RoundConfigSql::installation = QStringLiteral("PAR_ID_INST");
const QString RoundConfigSql::round = QStringLiteral("PAR_ID_RND");
const QString RoundConfigSql::routeRound = QStringLiteral("PAR_ID_NOME_ID");
const QString RoundConfigSql::roundSearch = QStringLiteral("PAR_EdProcNomeId");
const QString RoundConfigSql::pointSearch = QStringLiteral("PAR_EdPntRDDescLocProc");

QStringList RoundConfigSql::states()
{
    return {
        QStringLiteral("Select * from RondasEstado Where ApIdInstalacao = :PAR_ID_INST Order By IdRegRdEst")};
}

QStringList RoundConfigSql::points()
{
    return {
        QStringLiteral("Select * from RondasPonto Where ApIdInstalacao = :PAR_ID_INST Order By DescLocal")};
}

QStringList RoundConfigSql::rounds(bool searched)
{
    QStringList sql{QStringLiteral("Select * from RondaNome Where ApIdInstalacao = :PAR_ID_INST")};
    // The LIKE value is bound under PAR_EdProcNomeId; the name is upper-cased on the column side,
    // so the value has to be upper case for a match that ignores case.
    if (searched)
        sql << QStringLiteral(" AND UPPER(NomeId) LIKE :PAR_EdProcNomeId");
    // Sorting on UPPER(NomeId) puts the names in an order that ignores case.
    sql << QStringLiteral(" Order By UPPER(NomeId) ");
    return sql;
}

QStringList RoundConfigSql::availablePoints(bool searched)
{
    // The subquery drops every point with an entry in the route of the round bound to PAR_ID_RND,
    // so a point already in that route is not offered again.
    QStringList sql{QStringLiteral("Select * from RondasPonto Where "),
                    QStringLiteral("ApIdInstalacao = :PAR_ID_INST "),
                    QStringLiteral("AND Activo = 1 "),
                    QStringLiteral("AND ( RondasPonto.IdReRdPnt not in  "),
                    QStringLiteral(" (Select ApPntRonda from RondaPntValid Where ApNomeId = :PAR_ID_RND) "),
                    QStringLiteral(" ) ")};
    if (searched)
        sql << QStringLiteral(" AND UPPER(DescLocal) LIKE :PAR_EdPntRDDescLocProc");
    sql << QStringLiteral("Order By DescLocal");
    return sql;
}

QStringList RoundConfigSql::route()
{
    // Entries whose point is not active stay in RondaPntValid but are not listed; the join on
    // IdReRdPnt = ApPntRonda gives each entry its point's columns.
    return {QStringLiteral("Select * from RondaPntValid, RondasPonto Where "),
            QStringLiteral("RondaPntValid.ApIdInstalacao = :PAR_ID_INST "), QStringLiteral("AND Activo = 1 "),
            QStringLiteral(
                "AND ApNomeId = :PAR_ID_NOME_ID AND RondasPonto.IdReRdPnt = RondaPntValid.ApPntRonda "),
            QStringLiteral("Order By IdPos, DescLocal")};
}

QStringList RoundConfigSql::routeEntry()
{
    // TOP 1 returns at most one row, which is enough to give the columns of a new entry.
    return {QStringLiteral("Select TOP 1 * from RondaPntValid ")};
}
