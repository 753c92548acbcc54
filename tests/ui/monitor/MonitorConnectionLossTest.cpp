// The PostgreSQL server stops while the monitoring window lists readings: the error shows once,
// the wait window goes, and once the connection is back the window lists again.
#include "MonitorFixture.h"
#include "TestBackends.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/TFJanelaAguProcess.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Checks a monitoring window through the loss and return of the PostgreSQL server. One reading is
// seeded on a fresh database, and the main window is started and logged in before the window is
// opened with every problem type listed. After the stop, a refresh must show exactly one error,
// leave no wait window and show "--" as the count. After the restart and reconnection, a refresh
// lists the reading again, and neither it nor validating a round adds an error. The test is
// skipped when no server can be used.
class MonitorConnectionLossTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DialogSeam::setAnswering(true); }

    void serverLostDuringTheList()
    {
        if (!TestBackends::postgresAvailable())
            QSKIP("no PostgreSQL server");
        MonitorFixture f(TestBackends::freshPostgres(QStringLiteral("monitorloss")).params);
        const int inst = f.installation(QStringLiteral("Alfa"));
        const int p = f.data.point(inst, QStringLiteral("Portão"));
        const int r = f.data.round(inst, QStringLiteral("Noite"));
        f.data.reading(inst, p, r, QDateTime::currentDateTime(), 0);
        // The seeding connection is closed before the main window starts, so after the stop only
        // the program's own connection is tested.
        f.db.connection.close();
        QVERIFY(f.start());
        TFGestaoRondas *w = f.open();
        QVERIFY(w);
        // Index 0 lists every problem type, so the seeded reading with code 0 is counted as one
        // record.
        control<QComboBox>(*w, "CBTpProblemas")->setCurrentIndex(0);
        QCOMPARE(control<QLabel>(*w, "LbRegistos")->text(), QStringLiteral("Registos: 1"));

        TestBackends::stopPostgres();
        // The recorded dialog texts are cleared here, so the count of one below comes only from
        // this refresh.
        DialogSeam::clear();
        control<QPushButton>(*w, "BtRefrescarHist")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")).size(), 1);
        QVERIFY(w->findChildren<TFJanelaAguProcess *>().isEmpty());
        QCOMPARE(control<QLabel>(*w, "LbRegistos")->text(), QStringLiteral("Registos: --"));

        TestBackends::startPostgres();
        // A Yes is queued for the next question the program asks, and the test then waits up to
        // 15000 ms for the main connection to reopen.
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        QTRY_VERIFY_WITH_TIMEOUT(f.main->MSLigacaoBD()->isOpen(), 15000);
        control<QPushButton>(*w, "BtRefrescarHist")->click();
        QCOMPARE(control<QLabel>(*w, "LbRegistos")->text(), QStringLiteral("Registos: 1"));
        // The count is still one, so the refresh after reconnecting adds no error.
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")).size(), 1);
        control<QPushButton>(*w, "BtValidarRonda")->click();
        // Validating a round on the restored connection must not add an error either.
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")).size(), 1);
    }
};

QTEST_MAIN(MonitorConnectionLossTest)
#include "MonitorConnectionLossTest.moc"
