// Start with the database reachable: the window comes up about a second later with the scope's
// installations; missing scopes end the program.
#include "ShellFixture.h"
#include "TestBackends.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DialogSeam.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class ShellStartupTest : public QObject
{
    Q_OBJECT

    static QStringList items(const TFMain &main)
    {
        // Combo texts in display order, which lets a test check both the content of the list and
        // its sorting.
        QStringList out;
        for (int i = 0; i < control<QComboBox>(main, "CBInstalacao")->count(); ++i)
            out << control<QComboBox>(main, "CBInstalacao")->itemText(i);
        return out;
    }

    static QString okStatus(const TestBackend &backend)
    {
        // The expected status depends only on whether the backend's endpoint is the default one:
        // "OKPT" if it is, "OKBR" otherwise.
        return backend.params.endpoint() == ConnectionParams::defaultEndpoint() ? QStringLiteral("OKPT")
                                                                                : QStringLiteral("OKBR");
    }

private slots:
    // Adds one global row per backend, so every test below runs once for each backend and reads it
    // through QFETCH_GLOBAL.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("startup")); }
    void initTestCase() { DialogSeam::setAnswering(true); }
    void init() { DialogSeam::clear(); }

    void groupScopeComesUpAfterOneSecond()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        ShellFixture db(backend.params);
        const int g = db.group(QStringLiteral("Grupo Norte"));
        const int other = db.group(QStringLiteral("Outro"));
        // Created in the order charlie, alfa, Beta, which differs from the expected listing, to
        // show that the combo sorts names ignoring case: alfa, Beta, charlie.
        const int charlie = db.installation(QStringLiteral("charlie"), g);
        const int alfa = db.installation(QStringLiteral("alfa"), g);
        const int beta = db.installation(QStringLiteral("Beta"), g);
        // This installation belongs to another group; if it leaked into the list it would sort
        // first.
        db.installation(QStringLiteral("aaa de outro grupo"), other);

        // With a start delay of 1000 ms, the status is already set while the window is still
        // disabled and holds only the placeholder. The single-shot timer then enables it, and the
        // test waits for that up to 3000 ms.
        auto main = startMain(db.settings(ScopeKind::Group, g), 1000);
        QCOMPARE(main->connectionStatus(), okStatus(backend));
        QVERIFY(!main->isEnabled());
        QCOMPARE(items(*main), QStringList{QStringLiteral("INSTALAÇÃO ???")});
        QVERIFY(control<QTimer>(*main, "TimerIniciarAplicacao")->isSingleShot());
        QTRY_VERIFY_WITH_TIMEOUT(main->isEnabled(), 3000);

        QVERIFY(control<QFrame>(*main, "PainelLigarServ")->isHidden());
        QVERIFY(control<QFrame>(*main, "PainelErroLigacao")->isHidden());
        QCOMPARE(items(*main),
                 (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("charlie")}));
        QCOMPARE(control<QComboBox>(*main, "CBInstalacao")->currentIndex(), 0);
        // Entry 0 holds 0 and the ids follow in combo order, so combo row k maps to entry k + 1.
        // For example, row 2 (charlie) is entry 3.
        QCOMPARE(main->context().cIdInstalacoes, (QVector<int>{0, alfa, beta, charlie}));
        QCOMPARE(main->context().cTotalInstalacoes, 3);
        QVERIFY(main->context().cAmbitoGrupo);
        QCOMPARE(main->context().cIdGrupo, g);
        QCOMPARE(control<QLabel>(*main, "StGrupo")->text(), QStringLiteral("Grupo Norte"));
        QVERIFY(control<QLabel>(*main, "StGrupo")->isVisible() &&
                control<QLabel>(*main, "LbGrupo")->isVisible());
        QVERIFY(control<QPushButton>(*main, "BtInicioSessao")->isEnabled());
        QVERIFY(control<QPushButton>(*main, "BtSairSessao")->isHidden() &&
                control<QPushButton>(*main, "BtAmbienteDeTrabalho")->isHidden());
        // Selecting row 2 must yield charlie's id, which checks the row-to-id mapping above.
        control<QComboBox>(*main, "CBInstalacao")->setCurrentIndex(2);
        QCOMPARE(main->selectedInstallation().id, charlie);
    }

    void installationScopeListsOneName()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        ShellFixture db(backend.params);
        const int g = db.group(QStringLiteral("G"));
        db.installation(QStringLiteral("Primeira"), g);
        const int i = db.installation(QStringLiteral("Segunda"), g);

        // Installation scope lists only that installation, even though "Primeira" in the same
        // group would sort before it.
        auto main = startMain(db.settings(ScopeKind::Installation, i));
        QVERIFY(waitStarted(*main));
        QCOMPARE(items(*main), QStringList{QStringLiteral("Segunda")});
        QVERIFY(!main->context().cAmbitoGrupo);
        QCOMPARE(main->context().cTotalInstalacoes, 1);
        QCOMPARE(main->selectedInstallation().id, i);
        // The group caption and value are hidden outside group scope.
        QVERIFY(control<QLabel>(*main, "LbGrupo")->isHidden() &&
                control<QLabel>(*main, "StGrupo")->isHidden());
    }

    // Every installation of a large group is listed and reachable through its entry.
    void largeGroupListsEveryInstallation()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        ShellFixture db(backend.params);
        const int g = db.group(QStringLiteral("Grande"));
        // A recursive CTE counts from 1 to 1200 and inserts "Posto 1" to "Posto 1200". The next
        // statement links every one of them to the group.
        db.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                           "INSERT INTO Instalacao (NomeInstalacao) SELECT 'Posto ' || i FROM n"));
        db.exec(QStringLiteral("INSERT INTO GrpInst (ApGrp, ApInst) SELECT :PAR_G, IdRegInst FROM Instalacao "
                               "WHERE NomeInstalacao LIKE 'Posto %'"),
                {{QStringLiteral("PAR_G"), g}});

        auto main = startMain(db.settings(ScopeKind::Group, g));
        QVERIFY(waitStarted(*main));
        QCOMPARE(main->context().cTotalInstalacoes, 1200);
        QCOMPARE(control<QComboBox>(*main, "CBInstalacao")->count(), 1200);
        // Samples the first and last rows and the pair 998 and 999. The name read back from the
        // table by the selected id must equal the selected name, so no row points at another
        // installation.
        for (const int k : {0, 998, 999, 1199}) {
            control<QComboBox>(*main, "CBInstalacao")->setCurrentIndex(k);
            const QVariant name =
                db.value(QStringLiteral("Select NomeInstalacao from Instalacao Where IdRegInst = :PAR_I"),
                         {{QStringLiteral("PAR_I"), main->selectedInstallation().id}});
            QCOMPARE(name.toString(), main->selectedInstallation().name);
        }
    }

    void groupWithoutInstallations()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        ShellFixture db(backend.params);
        const int g = db.group(QStringLiteral("Vazio"));
        auto main = startMain(db.settings(ScopeKind::Group, g));
        QVERIFY(waitStarted(*main));
        QCOMPARE(items(*main), QStringList{QStringLiteral("????")});
        QCOMPARE(main->context().cTotalInstalacoes, 0);
        QCOMPARE(control<QLabel>(*main, "StGrupo")->text(), QStringLiteral("Vazio"));
    }

    void noScopeKeepsThePlaceholder()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        ShellFixture db(backend.params);
        // With no scope nothing is loaded, the placeholder stays, and the workspace button remains
        // enabled.
        auto main = startMain(db.settings(ScopeKind::None, 0));
        QVERIFY(waitStarted(*main));
        QCOMPARE(items(*main), QStringList{QStringLiteral("INSTALAÇÃO ???")});
        QCOMPARE(main->context().cTotalInstalacoes, 0);
        QVERIFY(control<QPushButton>(*main, "BtAmbienteDeTrabalho")->isEnabled());
    }

    void missingScopeEndsTheProgram_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("group") << int(ScopeKind::Group) << QStringLiteral("Grupo não existe...");
        QTest::newRow("installation")
            << int(ScopeKind::Installation) << QStringLiteral("Instalação não existe...");
    }

    void missingScopeEndsTheProgram()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        QFETCH(int, kind);
        QFETCH(QString, message);
        ShellFixture db(backend.params);
        // Id 4242 is never created in this fixture, so the configured scope does not exist. The
        // program reports this in one "JanelaOK" dialog, hides itself and closes the connection.
        // This happens after startup, hence QTRY_VERIFY.
        auto main = startMain(db.settings(ScopeKind(kind), 4242));
        QTRY_VERIFY(!main->isVisible());
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaOK")), QStringList{message});
        QVERIFY(!main->MSLigacaoBD()->isOpen());
    }

    void splicesDateAndTime_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QDateTime>("expected");
        const QDate day(2024, 2, 29);
        // The date carries midnight and the time carries another day, so only the second
        // argument's clock time should survive.
        QTest::newRow("midnight date")
            << QDateTime(day, QTime(0, 0)) << QDateTime(QDate(1999, 1, 1), QTime(13, 45, 7, 120))
            << QDateTime(day, QTime(13, 45, 7, 120));
        // The date's own 22:10 is discarded, and so is the time argument's 2030 date.
        QTest::newRow("date's own time ignored")
            << QDateTime(day, QTime(22, 10)) << QDateTime(QDate(2030, 5, 5), QTime(0, 0))
            << QDateTime(day, QTime(0, 0));
        // Milliseconds are carried through, up to 23:59:59.999.
        QTest::newRow("last millisecond")
            << QDateTime(day, QTime(8, 0)) << QDateTime(day, QTime(23, 59, 59, 999))
            << QDateTime(day, QTime(23, 59, 59, 999));
    }

    void splicesDateAndTime()
    {
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, time);
        QFETCH(QDateTime, expected);
        // RetornaHDMySQl keeps the calendar date of its first argument and the clock time of its
        // second. For example, 29 Feb at 22:10 with 5 May 2030 at 00:00 gives 29 Feb at 00:00.
        QCOMPARE(TFMain::RetornaHDMySQl(date, time), expected);
    }
};

QTEST_MAIN(ShellStartupTest)
#include "ShellStartupTest.moc"
