// The PostgreSQL server stops while a user works: the next statement fails, the session buttons
// go, the retry question comes; once the server is back, yes reconnects and the session stays.
#include "ShellFixture.h"
#include "TestBackends.h"
#include "core/db/Query.h"
#include "ui/main/MdiTabSet.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/ErrorDisplay.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Qt Test runs each private slot as a test case; initTestCase runs once, before lostWhileLoggedIn.
class ShellConnectionLossTest : public QObject
{
    Q_OBJECT

private slots:
    // With answering on, the dialogs shown during the test are recorded by DialogSeam instead of
    // waiting for a user; the checks below read what each one showed through DialogSeam::texts, by
    // dialog class name.
    void initTestCase() { DialogSeam::setAnswering(true); }

    void lostWhileLoggedIn()
    {
        // The test drops and restarts the real server, so without one available it skips rather
        // than fails.
        if (!TestBackends::postgresAvailable())
            QSKIP("no PostgreSQL server");
        const TestBackend backend = TestBackends::freshPostgres(QStringLiteral("loss"));
        ShellFixture db(backend.params);
        const int g = db.group(QStringLiteral("G"));
        db.installation(QStringLiteral("Alfa"), g);
        db.installation(QStringLiteral("Beta"), g);
        db.linkGroup(db.user(QStringLiteral("Ana"), QStringLiteral("abcd")), g, 1);
        // Once the rows are written, the fixture's own connection is closed, so the main window's
        // connection is the only one open when the server stops.
        db.connection.close();

        auto main = startMain(db.settings(ScopeKind::Group, g));
        QSignalSpy ended(main.get(), &TFMain::programEnded);
        QVERIFY(waitStarted(*main));
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
        // Menu button 6 leaves two tabs in MDITab; that count is checked again at the end to show
        // the tabs survive the reconnect.
        main->BotaoMenuPressionado(6);
        QCOMPARE(control<MdiTabSet>(*main, "MDITab")->count(), 2);
        // The second installation is selected here; after reconnecting the index is expected back
        // at 0, which shows the list is reloaded.
        control<QComboBox>(*main, "CBInstalacao")->setCurrentIndex(1);

        TestBackends::stopPostgres();
        // The query runs inside ErrorDisplay::run, so its failure is expected to produce one
        // ErrorDisplay entry and not escape the test.
        ErrorDisplay::run([&] {
            Query q(main->MSLigacaoBD());
            q.sql() << QStringLiteral("Select * from Instalacao");
            q.open();
        });
        const QStringList errors = DialogSeam::texts(QStringLiteral("ErrorDisplay"));
        QCOMPARE(errors.size(), 1);
        QVERIFY(!errors.first().isEmpty());
        // The status text, the closed connection and the disabled work button are all expected
        // right after the failed statement, before anything is retried.
        QCOMPARE(main->connectionStatus(), QStringLiteral("L??"));
        QVERIFY(!main->MSLigacaoBD()->isOpen());
        QVERIFY(!control<QPushButton>(*main, "BtAmbienteDeTrabalho")->isEnabled());
        QVERIFY(control<QPushButton>(*main, "BtSairSessao")->isVisible());

        TestBackends::startPostgres();
        // The Yes is queued before the retry question appears; QTRY_COMPARE then keeps the event
        // loop running until its timeout while the window retries and asks.
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        QTRY_COMPARE(main->connectionStatus(), QStringLiteral("OKBR"));
        QTRY_VERIFY(control<QPushButton>(*main, "BtAmbienteDeTrabalho")->isEnabled());
        // Exactly one retry question is expected, so the window must not ask again after the
        // server came back.
        QCOMPARE(DialogSeam::texts(QStringLiteral("TFJanelaPerguntaSimNao")).size(), 1);
        QCOMPARE(control<QComboBox>(*main, "CBInstalacao")->count(), 2);
        QCOMPARE(control<QComboBox>(*main, "CBInstalacao")->currentIndex(), 0);
        QVERIFY(main->context().cLoginOK);
        QVERIFY(control<QPushButton>(*main, "BtSairSessao")->isVisible());
        QCOMPARE(control<MdiTabSet>(*main, "MDITab")->count(), 2);
        // programEnded never fired, so losing the connection did not end the program.
        QCOMPARE(ended.count(), 0);
    }
};

QTEST_MAIN(ShellConnectionLossTest)
#include "ShellConnectionLossTest.moc"
