/*
 * Owns one named QSqlDatabase registration and the dialect for its driver, and turns every
 * database failure into an error() signal followed by DbError. open() recreates the driver handle,
 * configures and opens it, then runs the dialect's afterOpen. close() and fail() keep m_open in
 * step with the afterDisconnect signal. Statements call ensureOpen and fail, and transactions run
 * through beginTransaction, commit and rollback on the same handle.
 */
#include "core/db/Connection.h"

#include "core/db/DbError.h"
#include "core/db/ErrorText.h"

#include <QAtomicInt>
#include <QSqlError>

Connection::Connection(QObject *parent) : QObject(parent), m_dialect(Dialect::forDriver(m_params.driver))
{
    // A process-wide atomic counter gives each instance its own connection name, such as rondas-0
    // and then rondas-1, so the registrations never collide.
    static QAtomicInt counter;
    m_name = QStringLiteral("rondas-%1").arg(counter.fetchAndAddRelaxed(1));
}

Connection::~Connection()
{
    // A connection that was never opened has no registration to remove.
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
}

void Connection::setParams(const ConnectionParams &params)
{
    m_params = params;
    // An open connection keeps its dialect: the new parameters apply from the next opening.
    if (!m_open)
        m_dialect = Dialect::forDriver(params.driver);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool Connection::isOpen() const
{
    return m_open;
}

void Connection::dropDatabase()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

void Connection::open()
{
    if (m_open)
        return;
    // A fresh driver handle each time: one that a lost server left behind cannot be reused.
    dropDatabase();
    m_dialect = Dialect::forDriver(m_params.driver);
    QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect->driver(), m_name);
    m_dialect->configure(db, m_params);
    // A failed open leaves m_open false, so the next open() drops the handle and creates it again.
    if (!db.open()) {
        const QSqlError err = db.lastError();
        emit error(ErrorText::of(err));
        throw DbError(ErrorText::of(err));
    }
    try {
        m_dialect->afterOpen(db);
    } catch (const DbError &e) {
        db.close();
        emit error(e.message());
        throw;
    }
    m_open = true;
    emit afterConnect();
}

void Connection::close()
{
    if (!m_open)
        return;
    // m_open is cleared before closing, so code reacting to afterDisconnect already sees the
    // connection as closed.
    m_open = false;
    database().close();
    emit afterDisconnect();
}

void Connection::fail(const QSqlError &err)
{
    // Busy or read-only, the database refused this statement and still answers: no reconnection
    // is needed, so the connection's error notification stays silent.
    const QString refusal = ErrorText::refusal(err, m_params.timeoutSeconds);
    if (!refusal.isEmpty())
        throw DbError(refusal);
    const QString text = ErrorText::of(err);
    emit error(text);
    // Only an error that broke an open connection closes it, so afterDisconnect fires before the
    // caller receives DbError.
    if (m_open && m_dialect->breaksConnection(database(), err))
        close();
    throw DbError(text);
}

void Connection::fail(const QString &message)
{
    emit error(message);
    throw DbError(message);
}

void Connection::ensureOpen()
{
    if (!m_open)
        fail(QStringLiteral("Sem ligação ao servidor..."));
}

void Connection::checkOneResult(const QString &next) const
{
    // The environment variable is read once per process.
    static const bool on = qEnvironmentVariableIntValue("RONDAS_ONE_RESULT_CHECK") != 0;
    if (!on || !m_open)
        return;
    const QString open = m_dialect->unfinishedStatement(database());
    if (!open.isEmpty())
        qFatal("One statement at a time: \"%s\" started while \"%s\" still has unread rows", qPrintable(next),
               qPrintable(open));
}

void Connection::beginTransaction()
{
    ensureOpen();
    checkOneResult(QStringLiteral("BEGIN TRANSACTION"));
    QSqlDatabase db = database();
    if (!db.transaction())
        fail(db.lastError());
}

void Connection::commit()
{
    ensureOpen();
    checkOneResult(QStringLiteral("COMMIT"));
    QSqlDatabase db = database();
    if (!db.commit()) {
        // The commit's error is saved before rolling back, so the error that gets reported is the
        // commit's own.
        const QSqlError err = db.lastError();
        rollback();
        fail(err);
    }
}

bool Connection::rollback() noexcept
{
    // On a closed connection nothing is rolled back and the result is false.
    if (!m_open)
        return false;
    return database().rollback();
}
