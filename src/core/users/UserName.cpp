/*
 * Looks up one user's name by key with a single parameterised select.
 */
#include "core/users/UserName.h"

#include "core/db/SqlRunner.h"

#include <QSqlQuery>

QString UserName::of(Connection &connection, int idRegUtiliz)
{
    QSqlQuery q = SqlRunner::run(
        connection, QStringLiteral("Select NomeUtilizador from Utilizadores Where IdRegUtiliz = :PAR_ID"),
        {{QStringLiteral("PAR_ID"), idRegUtiliz}});
    // The first column of the first row is returned; with no row the result is a null QString.
    return q.next() ? q.value(0).toString() : QString();
}
