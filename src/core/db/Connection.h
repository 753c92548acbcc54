#pragma once

#include "core/db/ConnectionParams.h"
#include "core/db/Dialect.h"

#include <QObject>
#include <QSqlDatabase>
#include <memory>
#include <utility>

class QSqlError;

// The one connection to the central database. Every statement of every window runs on it, so
// that every error reaches the error notification before it reaches the statement's caller.
class Connection : public QObject
{
    Q_OBJECT

public:
    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    void setParams(const ConnectionParams &params);
    const ConnectionParams &params() const { return m_params; }

    // Opening an open connection does nothing and notifies nothing. A failed attempt notifies
    // error() and then throws DbError.
    void open();
    // Notifies afterDisconnect() when the connection was open.
    void close();
    bool isOpen() const;

    const Dialect &dialect() const { return *m_dialect; }
    QSqlDatabase database() const;

    // Called by the statements on this connection: notifies error(), closes the connection when
    // the error broke it (afterDisconnect() follows), then throws DbError for the caller.
    [[noreturn]] void fail(const QSqlError &error);
    [[noreturn]] void fail(const QString &message);
    // Throws when the connection is not open, through the same notifications.
    void ensureOpen();

    // Runs `work` in one transaction: committed when it returns, rolled back when it throws (the
    // error then goes on to the caller), so that an operation of several statements is written
    // whole or not at all.
    template <typename F> void inTransaction(F &&work)
    {
        beginTransaction();
        try {
            std::forward<F>(work)();
        } catch (...) {
            rollback();
            throw;
        }
        commit();
    }
    void beginTransaction();
    void commit();
    // Never throws: a connection that the failure broke has nothing left to undo.
    void rollback();

signals:
    void afterConnect();
    void afterDisconnect();
    void error(const QString &message);

private:
    void dropDatabase();

    ConnectionParams m_params;
    std::unique_ptr<Dialect> m_dialect;
    QString m_name;
    bool m_open = false;
};
