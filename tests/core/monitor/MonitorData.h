#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class Connection;
struct ConnectionParams;

// The rows a monitoring case needs, written straight into a test database.
class MonitorData
{
public:
    explicit MonitorData(Connection &connection) : m_c(connection) {}

    // Opens the connection on the backend of the current data row; false when it was open on it
    // already (its rows stay).
    static bool openOn(Connection &connection, const ConnectionParams &params);

    int installation(const QString &name);
    int state(int inst, const QString &text, const QString &email = QString());
    int point(int inst, const QString &desc);
    int round(int inst, const QString &name, int tempo = 30);
    // Route entries in the order given (the order in which they were added).
    void route(int inst, int round, const QList<int> &points);
    int reading(int inst, int point, int round, const QDateTime &when, int code = 0,
                const QString &obs = QString(), const QByteArray &photo = QByteArray(), int email = 0);

private:
    Connection &m_c;
};
