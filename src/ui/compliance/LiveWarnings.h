#pragma once

#include "core/compliance/RunRule.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <memory>

class Connection;
class LiveCompliance;
class WarningStore;

// The live pickup while the program runs: every interval (a setting, 30 s by default) it reads
// the scope's new readings above the last key seen, recomputes today's runs, adds each new late
// run, incomplete run, fast step and reading with a problem to the warnings store, tells the
// desktop, and tells the open windows which installations received readings.
class LiveWarnings : public QObject
{
    Q_OBJECT

public:
    LiveWarnings(Connection *connection, WarningStore &store, const RunRule &rule, int intervalSeconds,
                 QObject *parent = nullptr);
    ~LiveWarnings() override;

    // Watches these installations (key -> name) from now on; called again after a reconnection.
    void start(const QHash<int, QString> &installations);
    // One look now; the timer's tick. A failed look is left to the connection's retry cycle.
    void check();

signals:
    void warningsAdded(int count);

private:
    void look();

    Connection *m_connection;
    WarningStore &m_store;
    RunRule m_rule;
    QTimer m_timer;
    std::unique_ptr<LiveCompliance> m_live;
    bool m_started = false;
};
