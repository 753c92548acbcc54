/*
 * Joins the statement's lines with newlines and runs them through SqlRunner.
 */
#include "core/db/Statement.h"

#include "core/db/SqlRunner.h"

int Statement::execute()
{
    QSqlQuery query = SqlRunner::run(*m_connection, m_sql.join(QLatin1Char('\n')), m_params);
    return query.numRowsAffected();
}
