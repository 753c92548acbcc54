/*
 * Begins a transaction when constructed and rolls it back in the destructor unless commit()
 * completed.
 */
#include "core/db/Transaction.h"

#include "core/db/Connection.h"

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    m_connection.beginTransaction();
}

Transaction::~Transaction()
{
    if (!m_finished)
        m_connection.rollback();
}

void Transaction::commit()
{
    m_connection.commit();
    // Set only after commit returns, so a commit that throws still leads to the rollback in the
    // destructor.
    m_finished = true;
}
