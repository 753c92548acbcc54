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
    // SQL Server through FreeTDS runs one statement at a time: while a result still has unread
    // rows, another statement or a transaction fails there. With RONDAS_ONE_RESULT_CHECK set
    // (the test suite sets it), a statement started at such a moment on a backend that can tell
    // (SQLite) stops the program, naming both statements; otherwise this does nothing.
    void checkOneResult(const QString &next) const;

    // Transactions on this connection (see Transaction for a scope's one); beginning and committing
    // fail as statements do, a failed commit rolls back first. Rolling back never throws: it follows
    // a failure that was already reported, or a lost connection.
    void beginTransaction();
    void commit();
    bool rollback() noexcept;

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
