// The connection cycle: a server that cannot be reached, the retry question and its answers, and
// a statement refused on a sound connection.
#include "ShellFixture.h"
#include "TestBackends.h"
#include "core/db/Query.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/ErrorDisplay.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

const QString Question = QStringLiteral("Erro na ligação ao servidor....\nTentar nova ligação (S/N) ?");

QStringList questions()
{
    return DialogSeam::texts(QStringLiteral("TFJanelaPerguntaSimNao"));
}

} // namespace

class ShellConnectionCycleTest : public QObject
{
    Q_OBJECT

    static void verifyFailedState(TFMain &main)
    {
        QVERIFY(!main.context().cLigacaoOK);
        QCOMPARE(main.estadoLigacao(), QStringLiteral("Erro Lig"));
        QVERIFY(control<QFrame>(main, "PainelErroLigacao")->isVisible());
        QCOMPARE(control<QLabel>(main, "LbErroLig")->text(), QStringLiteral("Erro lig. servidor"));
        QVERIFY(!control<QPushButton>(main, "BtInicioSessao")->isEnabled());
        QVERIFY(!control<QPushButton>(main, "BtAmbienteDeTrabalho")->isEnabled());
    }

private slots:
    void initTestCase() { DialogSeam::setAnswering(true); }
    void init() { DialogSeam::clear(); }

    void unreachableServerAsksAndNoEnds_data()
    {
        QTest::addColumn<ConnectionParams>("params");
        ConnectionParams pg;
        pg.driver = QStringLiteral("QPSQL");
        pg.server = QStringLiteral("127.0.0.1");
        pg.port = 9; // nothing listens there
        pg.database = QStringLiteral("rondas");
        pg.timeoutSeconds = 3;
        QTest::newRow("postgres not running") << pg;
        ConnectionParams odbc = pg;
        odbc.driver = QStringLiteral("QODBC");
        QTest::newRow("sql server port closed") << odbc;
    }

    void unreachableServerAsksAndNoEnds()
    {
        QFETCH(ConnectionParams, params);
        AppSettings settings;
        settings.connection = params;
        settings.embedded = false;
        auto main = std::make_unique<TFMain>(settings);
        QSignalSpy ended(main.get(), &TFMain::programaTerminado);
        control<QTimer>(*main, "TimerIniciarAplicacao")->setInterval(10);
        main->show();
        QCOMPARE(main->estadoLigacao(), QStringLiteral("OffLine"));
        QVERIFY(control<QFrame>(*main, "PainelLigarServ")->isVisible());
        main->VerificarLigacaoServidorBD();

        verifyFailedState(*main);
        QVERIFY(!main->isEnabled());
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(questions(), QStringList{Question});
        QTest::qWait(50);
        QCOMPARE(questions().size(), 1);
    }

    // Yes tries again: here the database's folder appears meanwhile, and the retry connects.
    void yesRetries()
    {
        const TestBackend backend = TestBackends::freshSqlite(QStringLiteral("retry"));
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("later"));
        AppSettings settings;
        settings.connection = backend.params;
        settings.connection.database = QDir(folder).filePath(QStringLiteral("rondas.sqlite"));
        settings.embedded = false;
        settings.scopeKind = ScopeKind::None;

        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        auto main = startMain(settings);
        QSignalSpy ended(main.get(), &TFMain::programaTerminado);
        verifyFailedState(*main);
        QVERIFY(questions().isEmpty());

        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(backend.params.database, settings.connection.database));
        QVERIFY(waitStarted(*main));
        QCOMPARE(main->estadoLigacao(), QStringLiteral("OKPT"));
        QVERIFY(control<QFrame>(*main, "PainelErroLigacao")->isHidden() &&
                control<QFrame>(*main, "PainelLigarServ")->isHidden());
        QCOMPARE(questions(), QStringList{Question});
        QCOMPARE(ended.count(), 0);
    }

    void refusedStatement_data() { TestBackends::addDataRows(QStringLiteral("refused")); }

    // A statement refused while the connection stays sound: once the user answers yes, the
    // connection is checked and the program goes on.
    void refusedStatement()
    {
        QFETCH(TestBackend, backend);
        ShellFixture db(backend.params);
        const int g = db.group(QStringLiteral("G"));
        db.installation(QStringLiteral("A"), g);
        db.installation(QStringLiteral("B"), g);
        auto main = startMain(db.settings(ScopeKind::Group, g));
        QSignalSpy ended(main.get(), &TFMain::programaTerminado);
        QVERIFY(waitStarted(*main));
        const QString ok = main->estadoLigacao();
        control<QComboBox>(*main, "CBInstalacao")->setCurrentIndex(1);

        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        const bool ran = ErrorDisplay::run([&] {
            Query q(main->MSLigacaoBD());
            q.sql() << QStringLiteral("Select * from TabelaQueNaoExiste");
            q.open();
        });
        QVERIFY(!ran);
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")).size(), 1);
        verifyFailedState(*main);
        QVERIFY(main->MSLigacaoBD()->isOpen());

        QTRY_COMPARE(main->estadoLigacao(), ok);
        QVERIFY(waitStarted(*main));
        QVERIFY(control<QFrame>(*main, "PainelErroLigacao")->isHidden());
        QCOMPARE(control<QComboBox>(*main, "CBInstalacao")->currentIndex(), 0);
        QTest::qWait(50);
        QCOMPARE(questions(), QStringList{Question});
        QCOMPARE(ended.count(), 0);
        QCOMPARE(db.value(QStringLiteral("Select count(*) from Instalacao")).toInt(), 2);
    }

    void closingClosesTheConnection()
    {
        const TestBackend backend = TestBackends::freshSqlite(QStringLiteral("close"));
        ShellFixture db(backend.params);
        auto main = startMain(db.settings(ScopeKind::None, 0));
        QVERIFY(waitStarted(*main));
        QSignalSpy disconnected(main->MSLigacaoBD(), &Connection::afterDisconnect);
        main->close();
        QVERIFY(!main->MSLigacaoBD()->isOpen());
        QCOMPARE(disconnected.count(), 1);
    }
};

QTEST_MAIN(ShellConnectionCycleTest)
#include "ShellConnectionCycleTest.moc"
