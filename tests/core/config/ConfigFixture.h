#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class Connection;
struct ConnectionParams;

// The rows a round configuration case needs, written on a test database, and what the cases read
// back from it.
class ConfigFixture
{
public:
    explicit ConfigFixture(Connection &connection) : m_connection(connection) {}

    // The connection to the backend's database, opened at its first case and kept for the next
    // ones on the same database.
    static Connection &reuse(std::unique_ptr<Connection> &kept, const ConnectionParams &params);

    int installation(const QString &name);
    int point(int installation, const QString &description, int activo = 1);
    int round(int installation, const QString &name, int tempo = 0);
    int entry(int installation, int round, int point, int position = 0);
    int reading(int installation, int point, int round);

    int count(const QString &sql, const QVariantMap &params = {});
    // The first column of every row, as text.
    QStringList column(const QString &sql, const QVariantMap &params = {});
    void exec(const QString &sql, const QVariantMap &params = {});
    // A trigger that makes every INSERT or DELETE on the table fail while the condition (SQL that
    // both backends read alike; NEW and OLD name the row) holds.
    void failWhen(const QString &table, const QString &event, const QString &condition);
    void stopFailing(const QString &table, const QString &event);
    // PostgreSQL only: the server ends this very connection when a DELETE on the table begins, as
    // a server that stops under the client would.
    void loseConnectionOnDelete(const QString &table);

private:
    int insert(const QString &table, const QString &key, const QVariantMap &values);

    Connection &m_connection;
};
