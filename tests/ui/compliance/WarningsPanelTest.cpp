// The main window's warnings panel on a real database: filled at start and by the live pickup,
// "reconhecer" and "apagar" surviving a restart, and the compliance window opened from "Jan. avisos".
#include "MonitorData.h"
#include "ShellFixture.h"
#include "TestBackends.h"
#include "ui/compliance/LiveWarnings.h"
#include "ui/compliance/TFCumprimentoRondas.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DialogSeam.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class WarningsPanelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // The backend and ids set in initTestCase are shared by every test, and the tests run in order
    // on one database, so later tests see the earlier ones' readings.
    TestBackend backend;
    int inst = 0, a = 0, round = 0, leak = 0;

    // The grid is found by object name on the started window.
    static QTableWidget *grid(TFMain &main) { return control<QTableWidget>(main, "DBGridAvisos"); }
    static QStringList column(QTableWidget *g, int c)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return out;
    }
    // A new main window scoped to the test installation; nullptr when it does not finish starting,
    // which each test checks with QVERIFY.
    std::unique_ptr<TFMain> started()
    {
        ShellFixture db(backend.params);
        auto main = startMain(db.settings(ScopeKind::Installation, inst));
        return waitStarted(*main) ? std::move(main) : nullptr;
    }

private slots:
    void initTestCase()
    {
        // The panel's memory goes to this user's data folder.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        DialogSeam::setAnswering(true);
        backend = TestBackends::freshSqlite(QStringLiteral("warnings"));
        ShellFixture db(backend.params);
        MonitorData d(db.connection);
        inst = d.installation(QStringLiteral("Armazém"));
        db.linkInstallation(db.user(QStringLiteral("Ana"), QStringLiteral("abcd")), inst, 2);
        leak = d.state(inst, QStringLiteral("Fuga"));
        a = d.point(inst, QStringLiteral("Portão"));
        const int b = d.point(inst, QStringLiteral("Cais"));
        round = d.round(inst, QStringLiteral("Ronda"), 30);
        d.route(inst, round, {a, b});
        // A reading a minute old with the Fuga state gives the single warning seen at start.
        d.reading(inst, a, round, QDateTime::currentDateTime().addSecs(-60), leak);
    }
    // Clearing before each test leaves only that test's dialog texts to compare.
    void init() { DialogSeam::clear(); }

    void acknowledgeAndRemoveSurviveARestart()
    {
        auto main = started();
        QVERIFY(main);
        QCOMPARE(column(grid(*main), 2),
                 QStringList{QStringLiteral("Leitura com problema: Portão em Armazém, ronda Ronda: Fuga")});
        QCOMPARE(column(grid(*main), 3), QStringList{QStringLiteral("leituras")});

        // Without a session the click only shows the login message; the warning stays
        // unacknowledged.
        control<QPushButton>(*main, "BtReconhecer")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaOK")),
                 QStringList{QStringLiteral("Tem de iniciar sessão...")});
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
        control<QPushButton>(*main, "BtReconhecer")->click();
        QVERIFY(column(grid(*main), 4).at(0).startsWith(QStringLiteral("Ana ")));
        QVERIFY(!control<QPushButton>(*main, "BtReconhecer")->isEnabled());

        // A reading written by another workstation comes at the next look.
        {
            // A separate connection stands for another workstation; its block closes it before the
            // pickup runs.
            Connection writer;
            writer.setParams(backend.params);
            writer.open();
            MonitorData(writer).reading(inst, a, round, QDateTime::currentDateTime(), leak);
        }
        // The pickup is run directly so the test does not wait for it; the new reading adds an
        // unacknowledged second row.
        main->findChild<LiveWarnings *>()->check();
        QCOMPARE(grid(*main)->rowCount(), 2);
        QVERIFY(column(grid(*main), 4).at(1).isEmpty());

        // A new window reads acknowledgements back from the data folder, so Ana's stays on the
        // first row.
        main = started();
        QVERIFY(main);
        QCOMPARE(grid(*main)->rowCount(), 2);
        QVERIFY(column(grid(*main), 4).at(0).startsWith(QStringLiteral("Ana ")));
        // The acknowledged first row is removed; the remaining row is the new, unacknowledged
        // reading.
        control<QPushButton>(*main, "BtApagar")->click();
        QCOMPARE(grid(*main)->rowCount(), 1);
        QVERIFY(column(grid(*main), 4).at(0).isEmpty());

        // What was removed stays removed, though its reading is still there.
        main = started();
        QVERIFY(main);
        QCOMPARE(grid(*main)->rowCount(), 1);
    }

    void complianceWindowFromThePanel()
    {
        auto main = started();
        QVERIFY(main);
        control<QPushButton>(*main, "BtJanAvisos")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaOK")),
                 QStringList{QStringLiteral("Tem de iniciar sessão...")});
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
        control<QPushButton>(*main, "BtJanAvisos")->click();
        auto *window = main->findChild<TFCumprimentoRondas *>();
        QVERIFY(window);
        auto *runs = control<QTableWidget>(*window, "SGExecucoes");
        QCOMPARE(runs->rowCount(), 1);
        QCOMPARE(runs->item(0, 0)->text(), QStringLiteral("Ronda"));
        QCOMPARE(runs->item(0, 1)->text(), QStringLiteral("em curso"));
        QCOMPARE(control<QLabel>(*window, "LbEmFalta")->text(), QStringLiteral("Pontos em falta: Cais"));
        // Two readings: the one from initTestCase and the one written in
        // acknowledgeAndRemoveSurviveARestart.
        QCOMPARE(control<QTableWidget>(*window, "SGLeituras")->rowCount(), 2);

        auto *status = control<QComboBox>(*window, "CBFiltroEstado");
        // Filtering to complete runs hides the run in progress; index 0 shows it again.
        status->setCurrentIndex(status->findText(QStringLiteral("completa")));
        QCOMPARE(runs->rowCount(), 0);
        status->setCurrentIndex(0);
        QCOMPARE(runs->rowCount(), 1);

        control<QPushButton>(*window, "BtValidarRonda")->click();
        auto *validation = control<QTableWidget>(*window, "SGValidacao");
        QCOMPARE(validation->rowCount(), 3); // Portão twice, Cais not read
        QCOMPARE(validation->item(2, 0)->text(), QStringLiteral("não lido"));
        QCOMPARE(validation->item(0, 3)->text(), QStringLiteral("Fuga"));
    }

    // On a 1024 x 700 screen the compliance window is whole in its tab, and the warnings' dates and
    // modules are read whole beside a long description.
    void fitsASmallScreen()
    {
        auto main = started();
        QVERIFY(main);
        main->showNormal();
        // showNormal comes first, so the resize takes effect on a window that may have started
        // maximized.
        main->resize(1024, 700);
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
        control<QPushButton>(*main, "BtJanAvisos")->click();
        auto *window = main->findChild<TFCumprimentoRondas *>();
        QVERIFY(window);
        // Events are processed so the layout settles before anything is measured.
        QCoreApplication::processEvents();
        const QString scrolls = scrollsInItsTab(window);
        QVERIFY2(scrolls.isEmpty(), qPrintable(scrolls));

        QTableWidget *g = grid(*main);
        QVERIFY(g->rowCount() > 0);
        // Columns 1 and 3 hold the dates and modules; each text must fit inside its column's
        // width.
        for (int c : {1, 3})
            for (int r = 0; r < g->rowCount(); ++r) {
                const QString text = g->item(r, c)->text();
                QVERIFY2(g->columnWidth(c) > g->fontMetrics().horizontalAdvance(text), qPrintable(text));
            }
        QVERIFY(!g->item(0, 2)->toolTip().isEmpty());
        // The description column may be cut, so its full text is also its tooltip.
        QCOMPARE(g->item(0, 2)->toolTip(), g->item(0, 2)->text());
    }
};

QTEST_MAIN(WarningsPanelTest)
#include "WarningsPanelTest.moc"
