// The connection cycle: a server that cannot be reached, the retry question and its answers, and
// a statement refused on a sound connection.
#include "ShellFixture.h"
#include "TestBackends.h"
#include "core/db/Query.h"
#include "core/db/Statement.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/TFJanelaPerguntaSimNao.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

constexpr const char *PasswordRole = "rondas_senha";

void adminExec(const QString &sql)
{
    ShellFixture admin(TestBackends::freshPostgres(QStringLiteral("admin")).params);
    admin.exec(sql);
}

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
        QCOMPARE(main.connectionStatus(), QStringLiteral("Erro Lig"));
        QVERIFY(control<QFrame>(main, "PainelErroLigacao")->isVisible());
        QCOMPARE(control<QLabel>(main, "LbErroLig")->text(), QStringLiteral("Erro lig. servidor"));
        QVERIFY(!control<QPushButton>(main, "BtInicioSessao")->isEnabled());
        QVERIFY(!control<QPushButton>(main, "BtAmbienteDeTrabalho")->isEnabled());
    }

private slots:
    void initTestCase()
    {
        DialogSeam::setAnswering(true);
        // A role that must give its password (the test command's server asks it of this role only).
        if (TestBackends::postgresAvailable())
            adminExec(QStringLiteral("DO $$BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') "
                                     "THEN CREATE ROLE %1 LOGIN PASSWORD 'kv7-certa'; END IF; END$$")
                          .arg(QLatin1String(PasswordRole)));
    }
    void init() { DialogSeam::clear(); }

    // Started first: the other cases answer through the seam, this one clicks the real dialogs.
    // A database that opens but refuses its first statement (an empty file) fails again at every
    // retry. Each failure shows its error, and only once the user has closed it the retry
    // question: never the two dialogs at once.
    void errorThenQuestionAtEachRetry()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("vazia.sqlite"));
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        AppSettings settings;
        settings.connection = ConnectionParams::sqliteFile(file);
        settings.embedded = false;

        DialogSeam::setAnswering(false);
        int answered = 0;
        int errorsClosed = 0;
        bool stacked = false;
        QStringList order;
        QTimer user;
        user.setInterval(20);
        connect(&user, &QTimer::timeout, this, [&] {
            QMessageBox *error = nullptr;
            TFJanelaPerguntaSimNao *question = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (w->objectName() == QLatin1String("ErrorDisplay"))
                    error = qobject_cast<QMessageBox *>(w);
                if (auto *q = qobject_cast<TFJanelaPerguntaSimNao *>(w))
                    question = q;
            }
            stacked = stacked || (error && question);
            if (error) {
                order << QStringLiteral("erro");
                ++errorsClosed;
                error->button(QMessageBox::Ok)->click();
            } else if (question) {
                order << QStringLiteral("pergunta");
                (answered++ < 3 ? question->BtSim : question->BtNao)->click();
            }
        });
        user.start();
        auto main = startMain(settings);
        QSignalSpy ended(main.get(), &TFMain::programEnded);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
        DialogSeam::setAnswering(true);
        QVERIFY(!stacked);
        QCOMPARE(answered, 4);
        QCOMPARE(errorsClosed, 4);
        QCOMPARE(order.join(QLatin1Char(' ')),
                 QStringLiteral("erro pergunta erro pergunta erro pergunta erro pergunta"));
        QVERIFY(control<QLabel>(*main, "LbErroMotivo")->text().contains(QStringLiteral("Grupo")));
    }

    // The cycle's texts stay; one more line gives the driver's reason, without the password.
    void unreachableServerAsksAndNoEnds_data()
    {
        QTest::addColumn<ConnectionParams>("params");
        QTest::addColumn<QString>("reason");
        ConnectionParams pg;
        pg.driver = QStringLiteral("QPSQL");
        pg.server = QStringLiteral("127.0.0.1");
        pg.port = 9; // nothing listens there
        pg.database = QStringLiteral("rondas");
        pg.password = QStringLiteral("kv7-segredo");
        pg.timeoutSeconds = 3;
        QTest::newRow("postgres not running") << pg << QStringLiteral("Connection refused");
        ConnectionParams odbc = pg;
        odbc.driver = QStringLiteral("QODBC");
        QTest::newRow("sql server port closed") << odbc << QStringLiteral("porta 9: Connection refused");
        if (TestBackends::postgresAvailable()) {
            ConnectionParams wrong = TestBackends::freshPostgres(QStringLiteral("reason")).params;
            wrong.login = QString::fromLatin1(PasswordRole);
            // Passwords that are words or letters of the driver's own text, or hold a separator.
            for (const char *password : {"kv7-errada", "x", "server", "a;b"}) {
                wrong.password = QLatin1String(password);
                QTest::addRow("postgres wrong password %s", password)
                    << wrong << QStringLiteral("connection to server at \"127.0.0.1\"");
            }
        }
    }

    void unreachableServerAsksAndNoEnds()
    {
        QFETCH(ConnectionParams, params);
        QFETCH(QString, reason);
        AppSettings settings;
        settings.connection = params;
        settings.embedded = false;
        DialogSeam::queueAnswer(DialogSeam::Answer::No);
        auto main = startMain(settings);
        QSignalSpy ended(main.get(), &TFMain::programEnded);
        verifyFailedState(*main);
        const QString motivo = control<QLabel>(*main, "LbErroMotivo")->text();
        QVERIFY2(motivo.startsWith(QStringLiteral("Motivo: ")) && motivo.contains(reason),
                 qPrintable(motivo));
        QVERIFY2(!motivo.contains(QStringLiteral("****")), qPrintable(motivo));
        // The other passwords are words or letters of the driver's own text, which stays as written.
        if (params.password.startsWith(QStringLiteral("kv7-")))
            QVERIFY2(!motivo.contains(params.password), qPrintable(motivo));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(questions(), QStringList{Question});
        // A script or a service must tell this end from an ordinary one.
        QCOMPARE(main->exitCode(), 1);
    }

    // A server that accepts the connection and never answers: the window keeps its event loop
    // (repaints, clock) while the attempt runs out its timeout, then fails as any attempt does.
    void silentServerLeavesTheWindowResponsive()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        AppSettings settings;
        settings.embedded = false;
        settings.connection.driver = QStringLiteral("QPSQL");
        settings.connection.server = QStringLiteral("127.0.0.1");
        settings.connection.port = silent.serverPort();
        settings.connection.database = QStringLiteral("rondas");
        settings.connection.timeoutSeconds = 2;
        int ticks = 0;
        QTimer clock;
        clock.setInterval(100);
        connect(&clock, &QTimer::timeout, this, [&] { ++ticks; });
        clock.start();
        DialogSeam::queueAnswer(DialogSeam::Answer::No);
        auto main = startMain(settings);
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        verifyFailedState(*main);
        QVERIFY(control<QLabel>(*main, "LbErroMotivo")
                    ->text()
                    .contains(QStringLiteral("sem resposta em 2 segundos")));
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
        QSignalSpy ended(main.get(), &TFMain::programEnded);
        verifyFailedState(*main);
        QVERIFY(questions().isEmpty());

        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(backend.params.database, settings.connection.database));
        QVERIFY(waitStarted(*main));
        QCOMPARE(main->connectionStatus(), QStringLiteral("OKPT"));
        QVERIFY(control<QFrame>(*main, "PainelErroLigacao")->isHidden() &&
                control<QFrame>(*main, "PainelLigarServ")->isHidden());
        QCOMPARE(questions(), QStringList{Question});
        QCOMPARE(ended.count(), 0);
    }

    void reconnectLooksAtTheFile_data()
    {
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("reason");
        QTest::newRow("removed") << false << QStringLiteral("não existe");
        QTest::newRow("emptied") << true << QStringLiteral("está vazio");
    }

    // The database file removed, or emptied, while the program runs: the reconnection is refused
    // naming the file, as the start refuses it, and no empty database takes its place.
    void reconnectLooksAtTheFile()
    {
        QFETCH(bool, emptied);
        QFETCH(QString, reason);
        const TestBackend backend = TestBackends::freshSqlite(QStringLiteral("gone"));
        QTemporaryDir dir;
        AppSettings settings;
        settings.connection = backend.params;
        settings.connection.database = dir.filePath(QStringLiteral("rondas.sqlite"));
        settings.embedded = false;
        settings.scopeKind = ScopeKind::None;
        const QString file = settings.connection.database;
        QVERIFY(QFile::copy(backend.params.database, file));
        auto main = startMain(settings);
        QSignalSpy ended(main.get(), &TFMain::programEnded);
        QVERIFY(waitStarted(*main));

        QVERIFY(QFile::remove(file));
        if (emptied)
            QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        main->MSLigacaoBD()->close();
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        DialogSeam::queueAnswer(DialogSeam::Answer::No);
        ErrorDisplay::run([&] {
            Query q(main->MSLigacaoBD());
            q.sql() << QStringLiteral("Select * from Instalacao");
            q.open();
        });
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(questions(), (QStringList{Question, Question}));
        const QString motivo = control<QLabel>(*main, "LbErroMotivo")->text();
        QVERIFY2(motivo.contains(reason) && motivo.contains(QFileInfo(file).absoluteFilePath()),
                 qPrintable(motivo));
        QCOMPARE(QFileInfo(file).exists(), emptied);
        QCOMPARE(QFileInfo(file).size(), 0);
        QVERIFY(!main->MSLigacaoBD()->isOpen());
    }

    // A write refused because another program holds the database: its error alone, no retry
    // question over or after it, and the connection stays as it was.
    void busyDatabaseShowsOneDialog()
    {
        const TestBackend backend = TestBackends::freshSqlite(QStringLiteral("busy"));
        AppSettings settings;
        settings.connection = backend.params;
        settings.connection.timeoutSeconds = 1;
        settings.embedded = false;
        settings.scopeKind = ScopeKind::None;
        auto main = startMain(settings);
        QVERIFY(waitStarted(*main));
        DialogSeam::clear();
        {
            QSqlDatabase holder =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder.setDatabaseName(backend.params.database);
            QVERIFY(holder.open());
            QSqlQuery hold(holder);
            QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
            const bool ran = ErrorDisplay::run([&] {
                Statement write(main->MSLigacaoBD());
                write.sql() << QStringLiteral("Insert into Grupo (NomeGrupo) values (:PAR_NOME)");
                write.setParam(QStringLiteral("PAR_NOME"), QStringLiteral("Ocupado"));
                write.execute();
            });
            QVERIFY(!ran);
            QTest::qWait(200); // the start timer's period, many times over
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            holder.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        const QStringList errors = DialogSeam::texts(QStringLiteral("ErrorDisplay"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("ocupada")), qPrintable(errors.first()));
        QVERIFY(questions().isEmpty());
        QVERIFY(main->MSLigacaoBD()->isOpen());
        QVERIFY(main->context().cLigacaoOK);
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
        QSignalSpy ended(main.get(), &TFMain::programEnded);
        QVERIFY(waitStarted(*main));
        const QString ok = main->connectionStatus();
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

        QTRY_COMPARE(main->connectionStatus(), ok);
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
