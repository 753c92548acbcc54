// What the connection's errors tell the user: never the password, and a busy database as busy
// (the connection stays, no reconnection is asked for).
#include "TestBackends.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ErrorText.h"
#include "core/db/OdbcDialect.h"
#include "core/db/Statement.h"

#include <QSignalSpy>
#include <QTest>

class ConnectionErrorTest : public QObject
{
    Q_OBJECT

private slots:
    // The password field of a connection string that a driver quotes is blanked whatever the
    // password; the words around it stay as the driver wrote them.
    void passwordFieldIsBlanked_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("form"); // odbc or libpq
        for (const char *password : {"x", "server", "a;b", "a}b c'd"})
            for (const char *form : {"odbc", "libpq"})
                QTest::addRow("%s %s", form, password)
                    << QString::fromLatin1(password) << QString::fromLatin1(form);
    }

    void passwordFieldIsBlanked()
    {
        QFETCH(QString, password);
        QFETCH(QString, form);
        ConnectionParams p;
        p.password = password;
        QString quoted = password;
        const QString field = form == QLatin1String("odbc")
                                  ? OdbcDialect::connectionString(p)
                                  : QStringLiteral("host='srv' password='%1' dbname='rondas'")
                                        .arg(quoted.replace(QLatin1Char('\''), QStringLiteral("\\'")));
        const QString words = QStringLiteral("connection to server closed unexpectedly");
        const QString text = ErrorText::withoutPassword(QStringLiteral("%1 (%2) %1").arg(words, field));
        QVERIFY2(text.startsWith(words + QStringLiteral(" (")) && text.endsWith(QStringLiteral(") ") + words),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("=****")), qPrintable(text));
        const QString inner = text.mid(words.size() + 2, text.size() - 2 * words.size() - 4);
        QVERIFY2(!inner.contains(password), qPrintable(text));
        QCOMPARE(inner.count(QStringLiteral("****")), 1);
    }

    // A lock held by another copy past the wait: the write is refused as busy, and the connection
    // is neither marked failed nor closed.
    void busyDatabaseKeepsTheConnection()
    {
        const TestBackend backend = TestBackends::freshSqlite(QStringLiteral("busy"));
        Connection holder;
        holder.setParams(backend.params);
        holder.open();
        ConnectionParams params = backend.params;
        params.timeoutSeconds = 1;
        Connection writer;
        writer.setParams(params);
        writer.open();
        QSignalSpy errors(&writer, &Connection::error);
        QSignalSpy disconnected(&writer, &Connection::afterDisconnect);

        holder.beginTransaction();
        Statement hold(&holder);
        hold.sql() << QStringLiteral("Insert into Grupo (NomeGrupo) Values ('A')");
        hold.execute();
        Statement write(&writer);
        write.sql() << QStringLiteral("Insert into Grupo (NomeGrupo) Values ('B')");
        try {
            write.execute();
            QFAIL("the write went through a held lock");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("ocupada")) &&
                         e.message().contains(QStringLiteral("1 segundos")),
                     qPrintable(e.message()));
        }
        QCOMPARE(errors.count(), 0);
        QCOMPARE(disconnected.count(), 0);
        QVERIFY(writer.isOpen());

        holder.rollback();
        write.execute();
    }
};

QTEST_GUILESS_MAIN(ConnectionErrorTest)
#include "ConnectionErrorTest.moc"
