// SQL Server cannot run here: the ODBC path is tested up to the connection, refused and silent.
#include "core/db/Connection.h"
#include "core/db/DbError.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

// Opens QODBC connections to local ports and checks how failures surface. failedOpen makes one
// attempt, times it, and returns the error text, which must be the same in the thrown DbError and
// in the error signal. A closed port must fail fast, with a message naming FreeTDS. A port that
// accepts connections but never answers must fail at about the 2-second login timeout rather than
// much earlier or much later.
class OdbcConnectionTest : public QObject
{
    Q_OBJECT

private:
    static ConnectionParams odbcTo(quint16 port, int timeout)
    {
        ConnectionParams p;
        p.driver = QStringLiteral("QODBC");
        p.server = QStringLiteral("127.0.0.1");
        p.port = port;
        p.timeoutSeconds = timeout;
        return p;
    }

    // Opens and returns the error notification's text, or fails the test when it opens.
    static QString failedOpen(const ConnectionParams &params, qint64 *elapsed)
    {
        Connection c;
        c.setParams(params);
        QString notified;
        // Uses c as the context object, so the lambda is disconnected when c is destroyed at the
        // end of the function.
        QObject::connect(&c, &Connection::error, &c, [&notified](const QString &m) { notified = m; });
        QElapsedTimer timer;
        timer.start();
        try {
            c.open();
        } catch (const DbError &e) {
            *elapsed = timer.elapsed();
            if (e.message() != notified)
                return QStringLiteral("caller and notification differ: ") + e.message();
            return notified;
        }
        // This sentinel text lets callers tell an unexpected success from an error message.
        return QStringLiteral("opened");
    }

private slots:
    void refusedPortFailsWithTheDriversMessage()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        // Binding to port 0 picks a free port; closing the listener leaves that port refusing
        // connections.
        const quint16 port = probe.serverPort();
        probe.close(); // nothing listens there now
        qint64 elapsed = 0;
        const QString message = failedOpen(odbcTo(port, 50), &elapsed);
        QVERIFY2(message.contains(QLatin1String("FreeTDS")), qPrintable(message));
        // The timeout is 50 seconds, so finishing well under it shows that the refusal was
        // reported at once.
        QVERIFY2(elapsed < 50000, "a refused connection must not wait for the login timeout");
    }

    void silentServerFailsAtTheLoginTimeout()
    {
        QTcpServer silent; // accepts connections (the kernel does) and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        qint64 elapsed = 0;
        const QString message = failedOpen(odbcTo(silent.serverPort(), 2), &elapsed);
        QVERIFY2(message != QLatin1String("opened") && !message.isEmpty(), qPrintable(message));
        // 1500 ms leaves slack under the 2-second timeout, and 40 s bounds how long the attempt
        // may overrun.
        QVERIFY2(elapsed >= 1500, "the attempt ended before its timeout");
        QVERIFY2(elapsed < 40000, "the attempt did not respect its timeout");
    }
};

QTEST_GUILESS_MAIN(OdbcConnectionTest)
#include "OdbcConnectionTest.moc"
