// The reports window opened from the menu on a started main window, on every backend: what it
// shows, the analysis saved through the save dialog and read back by xlrd and ssconvert, the same
// cells from rondas-report, a cancel midway, and the cases in which nothing happens.
#include "AnalysisMonth.h"
#include "ReaderCheck.h"
#include "ShellFixture.h"
#include "TestBackends.h"
#include "core/util/Clock.h"
#include "ui/common/SaveFileDialog.h"
#include "ui/common/UiState.h"
#include "ui/main/MdiTabSet.h"
#include "ui/main/TFMain.h"
#include "ui/reports/TFGestaoRelatorios.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/TFJanelaCancelarProcesso.h"

#include <QJsonArray>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <map>

// One started main window is reused across test functions for as long as the backend and the kind
// of installation stay the same.
class ReportsWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    // The main window is replaced only when openWindow is asked for a different key.
    std::unique_ptr<TFMain> main;
    // Holds the backend's name, with "-empty" added for the installation without states. It is set
    // only after a successful start and login, so a failed start is tried again on the next call.
    QString currentKey;
    // Holds the installation of the last opened setup. It is compared with the window's id and
    // passed to rondas-report.
    int monthInstallation = 0;
    // Per backend (and for the installation without states): its settings and installation,
    // written once.
    struct Setup {
        AppSettings settings;
        int installation = 0;
    };
    // Keyed like currentKey, so prepare runs once per key.
    std::map<QString, Setup> setups;

    // Seeds group "Norte", either the month's installation or one named "Sem estados", and user
    // "Ana" linked to the group. It returns group-scope settings.
    Setup prepare(const TestBackend &backend, bool withStates)
    {
        ShellFixture db(backend.params);
        const int g = db.group(QStringLiteral("Norte"));
        Setup setup;
        setup.installation = withStates ? AnalysisMonth(db.connection, g).installation
                                        : db.installation(QStringLiteral("Sem estados"), g);
        db.linkGroup(db.user(QStringLiteral("Ana"), QStringLiteral("abcd")), g, 1);
        setup.settings = db.settings(ScopeKind::Group, g);
        // Names the "true" command as the spreadsheet program, so any launch of it does nothing
        // and exits.
        setup.settings.spreadsheetProgram = QStringLiteral("true");
        return setup;
    }

    // A main window in group scope, logged in, on the month's installation (the group's only one),
    // or on an installation without active states; then menu choice 7.
    TFGestaoRelatorios *openWindow(bool withStates = true)
    {
        QFETCH_GLOBAL(TestBackend, backend);
        const QString key = backend.name + (withStates ? QString() : QStringLiteral("-empty"));
        // The stateless case always uses a fresh SQLite database, whatever the backend, but it is
        // still stored once per backend key.
        if (!setups.count(key))
            setups[key] = prepare(withStates ? backend : TestBackends::freshSqlite(QStringLiteral("empty")),
                                  withStates);
        if (!main || currentKey != key) {
            main.reset();
            main = startMain(setups[key].settings);
            // On a failed start or login the caller receives nullptr, and its QVERIFY fails.
            if (!waitStarted(*main) || !login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")))
                return nullptr;
            currentKey = key;
        }
        monthInstallation = setups[key].installation;
        // Menu choice 7 makes the reports window the current tab. qobject_cast gives null if the
        // current tab is some other window.
        main->BotaoMenuPressionado(7);
        return qobject_cast<TFGestaoRelatorios *>(control<MdiTabSet>(*main, "MDITab")->currentWindow());
    }

private slots:
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("reportswindow")); }
    void initTestCase() { DialogSeam::setAnswering(true); }
    void init()
    {
        DialogSeam::clear();
        SaveFileDialog::clear();
        // The proposed file name in analysisWorkbook depends on this fixed moment.
        Clock::setNow(QDateTime(AnalysisMonth::lastDay(), QTime(10, 20, 30)));
    }
    void cleanupTestCase()
    {
        main.reset();
        Clock::setNow(QDateTime());
    }

    void showsInstallationAndStates()
    {
        // A QPointer turns null once the cancel button's deletion of the window has happened, and
        // QTRY_VERIFY waits for that.
        QPointer<TFGestaoRelatorios> window = openWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Relatórios"));
        QVERIFY(control<QLabel>(*window, "LbGrupo")->isVisible());
        QCOMPARE(control<QLabel>(*window, "LbGrupo")->text(), QStringLiteral("Norte"));
        QCOMPARE(control<QLabel>(*window, "LbInstalacao")->text(), AnalysisMonth::name());
        QCOMPARE(control<QPushButton>(*window, "BtAnaliseSemanalEst")->text(),
                 QStringLiteral("Análise/estados"));
        QCOMPARE(window->installationId(), monthInstallation);
        QCOMPARE(window->stateCount(), AnalysisMonth::States);
        QCOMPARE(window->states().first().Txt, QStringLiteral("SEM PROBLEMAS - OK"));
        QCOMPARE(window->states().last().Txt, AnalysisMonth::stateName(AnalysisMonth::States));
        // Entry 0 is skipped, and the other seven letters are compared.
        QCOMPARE(window->weekdayLetters().mid(1).join(QString()), QStringLiteral("DSTQQSS"));
        control<QPushButton>(*window, "BtPainelCancelar")->click();
        QTRY_VERIFY(window.isNull());
    }

    // The window's workbook, then rondas-report's for the same installation and days: the same
    // cells but for the date the workbook was made on.
    void analysisWorkbook()
    {
        TFGestaoRelatorios *window = openWindow();
        QVERIFY(window);
        const QString out = tmp.filePath(QStringLiteral("janela.xls"));
        // The queued answer is handed to the save dialog the click opens.
        SaveFileDialog::queueAnswer(out);
        // Proposed in the folder of the last save; the chosen one is remembered for the next.
        const QString proposed = UiState::saveFolder() + QStringLiteral("GraAnaSemanal_13122026102030.xls");
        control<QPushButton>(*window, "BtAnaliseSemanalEst")->click();
        QCOMPARE(SaveFileDialog::proposed(), QStringList{proposed});
        // The folder of the chosen file is remembered, with a trailing slash.
        QCOMPARE(UiState::saveFolder(), tmp.path() + QLatin1Char('/'));
        QVERIFY(!QFile::exists(proposed));
        QVERIFY(DialogSeam::texts(QStringLiteral("ErrorDisplay")).isEmpty());
        // ReaderCheck::run returns an empty string when the file matches the expected cells.
        QString problems = ReaderCheck::run(out, AnalysisMonth::expected(AnalysisMonth::lastDay()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        window->close();

        QFETCH_GLOBAL(TestBackend, backend);
        const ConnectionParams &p = backend.params;
        const QString fromCommand = tmp.filePath(QStringLiteral("comando.xls"));
        // An empty config file makes the command depend only on the arguments passed below.
        QFile emptyIni(tmp.filePath(QStringLiteral("empty.ini")));
        QVERIFY(emptyIni.open(QIODevice::WriteOnly));
        emptyIni.close();
        QProcess command;
        command.start(QStringLiteral(RONDAS_REPORT_BIN), {QStringLiteral("--config"),
                                                          tmp.filePath(QStringLiteral("empty.ini")),
                                                          QStringLiteral("--driver"),
                                                          p.driver,
                                                          QStringLiteral("--server"),
                                                          p.server,
                                                          QStringLiteral("--port"),
                                                          QString::number(p.port),
                                                          QStringLiteral("--database"),
                                                          p.database,
                                                          QStringLiteral("--login"),
                                                          p.login,
                                                          QStringLiteral("--password"),
                                                          p.password,
                                                          QStringLiteral("analysis"),
                                                          QStringLiteral("--installation"),
                                                          QString::number(monthInstallation),
                                                          QStringLiteral("--last-day"),
                                                          AnalysisMonth::lastDay().toString(Qt::ISODate),
                                                          QStringLiteral("--output"),
                                                          fromCommand});
        // The command gets up to 120 seconds to finish.
        QVERIFY(command.waitForFinished(120000));
        QVERIFY2(command.exitCode() == 0, command.readAllStandardError().constData());
        // The child process does not share this process's fixed Clock, so its workbook carries the
        // real current date.
        problems = ReaderCheck::run(fromCommand, AnalysisMonth::expected(QDate::currentDate()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Cancel pressed while the first state row is shown: the days are complete, that row is
    // counted and no other, and the workbook is saved.
    void cancelMidway()
    {
        TFGestaoRelatorios *window = openWindow();
        QVERIFY(window);
        const QString out = tmp.filePath(QStringLiteral("cancelado.xls"));
        SaveFileDialog::queueAnswer(out);
        // done stops the watcher once the click has returned.
        bool done = false;
        QStringList seen;
        // watch queues itself again on each pass of the event loop that the analysis keeps
        // running. It records each row label of the progress window and clicks cancel at the first
        // state's row, then stops queuing itself.
        std::function<void()> watch = [&] {
            if (done)
                return;
            if (auto *progress = window->findChild<TFJanelaCancelarProcesso *>()) {
                seen << control<QLabel>(*progress, "LbIndex")->text();
                if (control<QLabel>(*progress, "LbIndex")->text() == AnalysisMonth::stateName(1)) {
                    control<QPushButton>(*progress, "BtCancelarProcesso")->click();
                    return;
                }
            }
            QMetaObject::invokeMethod(this, watch, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(this, watch, Qt::QueuedConnection);
        control<QPushButton>(*window, "BtAnaliseSemanalEst")->click();
        // Any watch call still queued now returns at once.
        done = true;
        QVERIFY2(seen.contains(AnalysisMonth::stateName(1)), qPrintable(seen.join(QLatin1Char(','))));
        QVERIFY(!window->findChild<TFJanelaCancelarProcesso *>());
        // These are the specific cells, with values or empty, and the row count that the cancelled
        // workbook must match.
        const QJsonObject cells{
            {"C55", QJsonObject{{"v", 8}}},         {"AD55", QJsonObject{{"v", 2}}},
            {"AD56", QJsonObject{{"v", 1}}},        {"D100", QJsonObject{{"v", 7}}},
            {"H101", QJsonObject{{"empty", true}}}, {"AE101", QJsonObject{{"empty", true}}},
            {"E159", QJsonObject{{"empty", true}}}};
        const QString problems = ReaderCheck::run(out, {{"cells", cells}, {"nrows", 159}});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        window->close();
    }

    // Dismissing the save dialog, or an installation without active states, writes nothing.
    void nothingHappens()
    {
        TFGestaoRelatorios *window = openWindow();
        QVERIFY(window);
        // No answer is queued, so the save dialog is dismissed after one proposal and no progress
        // window appears.
        control<QPushButton>(*window, "BtAnaliseSemanalEst")->click();
        QCOMPARE(SaveFileDialog::proposed().size(), 1);
        QVERIFY(!window->findChild<TFJanelaCancelarProcesso *>());
        window->close();

        window = openWindow(false);
        QVERIFY(window);
        QCOMPARE(window->stateCount(), 0);
        // Clearing here means the checks below only see this click.
        DialogSeam::clear();
        SaveFileDialog::clear();
        SaveFileDialog::queueAnswer(tmp.filePath(QStringLiteral("sem-estados.xls")));
        control<QPushButton>(*window, "BtAnaliseSemanalEst")->click();
        // With no active states, the click shows no dialog, proposes no file and writes nothing.
        QVERIFY(DialogSeam::shown().isEmpty());
        QVERIFY(SaveFileDialog::proposed().isEmpty());
        QVERIFY(!QFile::exists(tmp.filePath(QStringLiteral("sem-estados.xls"))));
        window->close();
    }
};

QTEST_MAIN(ReportsWindowTest)
#include "ReportsWindowTest.moc"
