/*
 * Runs the lines joined by newlines with the bound parameters and returns the affected rows.
 */
#include "Statement.h"

#include "SqlRunner.h"

int Statement::execute()
{
    QSqlQuery query = SqlRunner::run(*m_connection, m_sql.join(QLatin1Char('\n')), m_params);
    return query.numRowsAffected();
}
