#pragma once

#include "core/db/ConnectionParams.h"

#include <QObject>
#include <QString>

class QThread;

// Reaches a server's TCP port from a worker thread, so that the window that waits for a
// connection keeps repainting (and its clock running) while a server that never answers runs
// out the timeout. The database itself is opened afterwards on the caller's thread, as the
// drivers require; an embedded SQLite file needs no probe.
class ServerProbe : public QObject
{
    Q_OBJECT

public:
    explicit ServerProbe(QObject *parent = nullptr);
    ~ServerProbe() override;

    static bool needed(const ConnectionParams &params);
    // Starts the attempt; finished() follows on this object's thread.
    void start(const ConnectionParams &params);
    bool reached() const { return m_reached; }
    // Why the port could not be reached, naming the server and port.
    QString reason() const { return m_reason; }

signals:
    void finished();

private:
    QThread *m_thread = nullptr;
    bool m_reached = false;
    QString m_reason;
};
