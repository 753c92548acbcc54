// A real PostgreSQL server stopped under an open connection. Runs alone: it stops the server
// that the other tests share.
#include "TestBackends.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"

#include <QTest>

// Stops a real PostgreSQL server under an open Connection and checks the order of notifications.
// First comes an error with non-empty text, then afterDisconnect, and only then does the DbError
// reach the caller. While the server is down, open() throws after a single error notification.
// After the restart, open() reconnects with one afterConnect, and the same Query opens again. The
// test is skipped without a server, and each stop is paired with a start so the shared server is
// left running.
class ConnectionLossTest : public QObject
{
    Q_OBJECT

private slots:
    void brokenConnectionIsNotifiedClosedAndReopened()
    {
        if (!TestBackends::postgresAvailable())
            QSKIP("no PostgreSQL server");
        const TestBackend backend = TestBackends::freshPostgres(QStringLiteral("loss"));
        Connection c;
        c.setParams(backend.params);
        QStringList events;
        QObject::connect(&c, &Connection::afterConnect, this, [&] { events << QStringLiteral("connect"); });
        QObject::connect(&c, &Connection::afterDisconnect, this,
                         [&] { events << QStringLiteral("disconnect"); });
        QObject::connect(&c, &Connection::error, this,
                         [&](const QString &m) { events << QStringLiteral("error:") + m; });
        c.open();
        // A second open() on an open connection must not emit a second afterConnect.
        c.open(); // already open: nothing happens, nothing is notified
        QCOMPARE(events, QStringList{QStringLiteral("connect")});

        Query q(&c);
        q.sql() << QStringLiteral("Select * from Instalacao");
        q.open();

        TestBackends::stopPostgres();
        events.clear();
        try {
            q.open();
            // Restarts the server before QFAIL returns from the test, so it is not left stopped.
            TestBackends::startPostgres();
            QFAIL("a statement on a stopped server should fail");
        } catch (const DbError &e) {
            events << QStringLiteral("caught");
        }
        QCOMPARE(events.size(), 3);
        // A length above 6 means the error text has content beyond the "error:" prefix.
        QVERIFY2(events[0].startsWith(QStringLiteral("error:")) && events[0].size() > 6,
                 qPrintable(events[0]));
        QCOMPARE(events[1], QStringLiteral("disconnect"));
        QCOMPARE(events[2], QStringLiteral("caught"));
        QVERIFY(!c.isOpen());

        // While the server is down, a new attempt fails through the same notification.
        events.clear();
        QVERIFY_THROWS_EXCEPTION(DbError, c.open());
        QCOMPARE(events.size(), 1);
        QVERIFY(events[0].startsWith(QStringLiteral("error:")));

        TestBackends::startPostgres();
        events.clear();
        c.open();
        QCOMPARE(events, QStringList{QStringLiteral("connect")});
        // The Query made before the loss works again on the reopened connection.
        q.open();
        QVERIFY(q.isOpen());
    }
};

QTEST_GUILESS_MAIN(ConnectionLossTest)
#include "ConnectionLossTest.moc"
