#include "core/db/ServerProbe.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

ServerProbe::ServerProbe(QObject *parent) : QObject(parent) {}

ServerProbe::~ServerProbe()
{
    if (m_thread)
        m_thread->wait();
}

bool ServerProbe::needed(const ConnectionParams &params)
{
    return params.driver != QLatin1String("QSQLITE");
}

void ServerProbe::start(const ConnectionParams &params)
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    m_reached = false;
    m_reason.clear();
    const QString host = params.server;
    const quint16 port = quint16(params.port);
    const int waitMs = params.timeoutSeconds * 1000;
    const bool postgres = params.driver == QLatin1String("QPSQL");
    // The results are written before the thread ends, and read only once finished() arrives.
    m_thread = QThread::create([this, host, port, waitMs, postgres] {
        QTcpSocket socket;
        QElapsedTimer clock;
        clock.start();
        socket.connectToHost(host, port);
        bool answered = socket.waitForConnected(waitMs);
        // PostgreSQL answers an SSL request with one byte at once: a server that accepts the
        // connection and then says nothing would otherwise still hold the window in the driver.
        if (answered && postgres) {
            socket.write(QByteArray::fromHex("0000000804d2162f"));
            answered = socket.waitForReadyRead(int(qMax<qint64>(1, waitMs - clock.elapsed())));
        }
        m_reached = answered;
        if (answered)
            return;
        const bool timedOut = socket.error() == QAbstractSocket::SocketTimeoutError ||
                              socket.state() == QAbstractSocket::ConnectedState;
        m_reason = QStringLiteral("O servidor %1 não responde na porta %2: %3")
                       .arg(host)
                       .arg(port)
                       .arg(timedOut ? QStringLiteral("sem resposta em %1 segundos").arg(waitMs / 1000)
                                     : socket.errorString());
    });
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, &ServerProbe::finished);
    m_thread->start();
}
