#pragma once

#include <utility>

class Connection;

// A transaction on the connection for the life of a scope: what ran in it is kept only when
// commit() is reached; leaving the scope otherwise, by an error, rolls it all back.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Connection &m_connection;
    bool m_finished = false;
};

// Runs `work` in one transaction: committed when it returns, rolled back when it throws (the error
// then goes on to the caller), so that an operation of several statements is written whole or not at all.
template <typename F> void inTransaction(Connection &connection, F &&work)
{
    Transaction transaction(connection);
    std::forward<F>(work)();
    transaction.commit();
}
