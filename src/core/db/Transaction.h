#pragma once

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
