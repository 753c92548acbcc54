/*
 * Reads an installation's warning states with one parameterised query, optionally only the active
 * ones. Each result row becomes a Row holding its key, warning text and email.
 */
#include "core/config/StateRows.h"

#include "core/db/SqlRunner.h"

#include <QSqlQuery>

QList<StateRows::Row> StateRows::load(Connection &connection, int idInstalacao, Which which)
{
    QString sql = QStringLiteral(
        "Select IdRegRdEst, Avisos, EmailDeAviso from RondasEstado Where ApIdInstalacao = :PAR_ID_INST");
    if (which == ActiveOnly)
        sql += QStringLiteral(" AND Activo = 1");
    sql += QStringLiteral(" Order By IdRegRdEst");
    QSqlQuery q = SqlRunner::run(connection, sql, {{QStringLiteral("PAR_ID_INST"), idInstalacao}});
    QList<Row> rows;
    while (q.next())
        rows << Row{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
    return rows;
}
