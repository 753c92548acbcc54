// The programs as a newcomer meets them on a bare terminal: --help and --version without a
// display, and bad settings or options refused with a message and a non-zero exit before
// anything is created or any connection is tried.
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace
{

void writeIni(const QTemporaryDir &home, const QString &text)
{
    if (text.isEmpty())
        return;
    QDir(home.path()).mkpath(QStringLiteral("config/rondas"));
    QFile f(home.filePath(QStringLiteral("config/rondas/rondas.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

const QString Rondas = QStringLiteral(RONDAS_PROGRAM);
const QString Schema = QStringLiteral(RONDAS_SCHEMA_PROGRAM);
const QString Demogen = QStringLiteral(RONDAS_DEMOGEN_PROGRAM);

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersionWithoutDisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("says");
        for (const QString &program : {Rondas, Schema, Demogen}) {
            const QString name = QFileInfo(program).fileName();
            QTest::addRow("%s --help", qPrintable(name)) << program << QStringLiteral("--help") << "--driver";
            QTest::addRow("%s --version", qPrintable(name))
                << program << QStringLiteral("--version") << "4.0";
        }
    }

    void helpAndVersionWithoutDisplay()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(QString, says);
        QTemporaryDir home;
        const ProgramRun r = runProgram(home.path(), program, {option});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(says), qPrintable(r.out));
        QCOMPARE(filesUnder(home.path()), QStringList());
    }

    // Each refusal names the setting or option, the value and what is allowed.
    void badInputIsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("says");
        const QString pg = QStringLiteral("[database]\ndriver=QPSQL\n");
        QTest::newRow("driver=FOO") << Rondas << "[database]\ndriver=FOO\n"
                                    << QStringList()
                                    << QStringList{"driver na secção [database]", "\"FOO\"", "QPSQL"};
        QTest::newRow("port=abc") << Rondas << pg + "port=abc\n"
                                  << QStringList()
                                  << QStringList{"port na secção [database]", "\"abc\"", "1 a 65535"};
        QTest::newRow("timeout=-5") << Rondas << pg + "timeout=-5\n"
                                    << QStringList() << QStringList{"timeout", "\"-5\"", "1 a 3600"};
        QTest::newRow("kind=xyz") << Rondas << "[scope]\nkind=xyz\n"
                                  << QStringList()
                                  << QStringList{"kind na secção [scope]", "\"xyz\"",
                                                 "group, installation ou none"};
        QTest::newRow("id=abc") << Rondas << "[scope]\nid=abc\n"
                                << QStringList()
                                << QStringList{"id na secção [scope]", "\"abc\"", "número inteiro"};
        QTest::newRow("mistyped key") << Rondas << "[database]\ndrvier=QPSQL\n"
                                      << QStringList() << QStringList{"drvier", "database/driver"};
        QTest::newRow("QSQLITE without its file") << Rondas << "[database]\ndriver=QSQLITE\n"
                                                  << QStringList() << QStringList{"QSQLITE", "--database"};
        QTest::newRow("--port on the command line over a good INI")
            << Rondas << pg + "port=5432\n"
            << QStringList{"--port", "0"} << QStringList{"--port na linha de comandos", "\"0\"", "1 a 65535"};
        QTest::newRow("--scope") << Rondas << QString() << QStringList{"--scope", "grupo"}
                                 << QStringList{"--scope", "\"grupo\"", "group"};
        QTest::newRow("mistyped --config") << Rondas << QString() << QStringList{"--config", "rondass.ini"}
                                           << QStringList{"rondass.ini", "não existe"};
        QTest::newRow("unknown option")
            << Rondas << QString() << QStringList{"--prot", "5432"} << QStringList{"--prot", "--help"};
        QTest::newRow("schema on QODBC")
            << Schema << QString() << QStringList{"--driver", "QODBC", "--database", "x"}
            << QStringList{"QSQLITE or QPSQL", "schema.sql"};
        QTest::newRow("schema on FOO")
            << Schema << QString() << QStringList{"--driver", "foo", "--database", "x"}
            << QStringList{"foo", "QSQLITE, QPSQL"};
        QTest::newRow("demogen --installations 2.5")
            << Demogen << QString()
            << QStringList{"--database", "x.sqlite", "--create", "--installations", "2.5"}
            << QStringList{"--installations 2.5", "whole number"};
        QTest::newRow("demogen on a missing file")
            << Demogen << QString() << QStringList{"--database", "x.sqlite"}
            << QStringList{"x.sqlite does not exist", "--create"};
    }

    void badInputIsRefused()
    {
        QFETCH(QString, program);
        QFETCH(QString, ini);
        QFETCH(QStringList, args);
        QFETCH(QStringList, says);
        QTemporaryDir home;
        writeIni(home, ini);
        const QStringList before = filesUnder(home.path());
        const ProgramRun r = runProgram(home.path(), program, args);
        QVERIFY2(r.exitCode > 0, qPrintable(r.out + r.err));
        for (const QString &s : says)
            QVERIFY2(r.err.contains(s), qPrintable(QStringLiteral("missing \"%1\" in: %2").arg(s, r.err)));
        QCOMPARE(filesUnder(home.path()), before);
    }

    // Without a display: one line, exit 2, nothing created (not even the embedded database).
    void noDisplay()
    {
        QTemporaryDir home;
        const ProgramRun r = runProgram(home.path(), Rondas, {});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith(QStringLiteral("rondas: sem ecrã: ")) &&
                     r.err.count(QLatin1Char('\n')) == 1,
                 qPrintable(r.err));
        QCOMPARE(filesUnder(home.path()), QStringList());
    }

    // A configured SQLite file is checked before it is opened: never created, never changed.
    void configuredSqliteFileIsChecked_data()
    {
        QTest::addColumn<QByteArray>("content"); // "-" for no file
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << QByteArray("-") << "não existe";
        QTest::newRow("empty") << QByteArray() << "está vazio";
        QTest::newRow("text") << QByteArray("[database]\n") << "não é uma base de dados SQLite";
        QTest::newRow("another program's database") << QByteArray("foreign") << "sem as tabelas do programa";
    }

    void configuredSqliteFileIsChecked()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("rondas.sqlite"));
        if (content == "foreign") {
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
                db.setDatabaseName(file);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Grupo (x INTEGER)")));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        } else if (content != "-") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QFile before(file);
        const QByteArray bytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray("-");
        before.close();
        // On the offscreen platform: these checks come after the display's.
        const ProgramRun r = runProgram(
            home.path(), Rondas,
            {QStringLiteral("--driver"), QStringLiteral("QSQLITE"), QStringLiteral("--database"), file},
            true);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(file) && r.err.contains(says), qPrintable(r.err));
        QFile after(file);
        QCOMPARE(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray("-"), bytes);
    }

    // The tables are created all together or not at all: here the fourth is in the way.
    void schemaCreationIsAllOrNothing()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("rondas.sqlite"));
        auto tables = [&file] {
            QStringList out;
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
                db.setDatabaseName(file);
                if (db.open())
                    out = db.tables();
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("look"));
            return out;
        };
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepare"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE RondasHistorial (x INTEGER)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("prepare"));
        const ProgramRun r = runProgram(home.path(), Schema, {QStringLiteral("--database"), file});
        QVERIFY2(r.exitCode > 0, qPrintable(r.err));
        QCOMPARE(tables(), QStringList{QStringLiteral("RondasHistorial")});

        QVERIFY(QFile::remove(file));
        const ProgramRun ok = runProgram(home.path(), Schema, {QStringLiteral("--database"), file});
        QVERIFY2(ok.exitCode == 0, qPrintable(ok.err));
        QVERIFY(tables().size() > 5);
    }

    // A connection that fails says why on stderr too, without the password.
    void failedConnectionSaysWhyOnStderr()
    {
        QTemporaryDir home;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        p.setProcessEnvironment(env);
        p.start(Rondas, {QStringLiteral("--driver"), QStringLiteral("QPSQL"), QStringLiteral("--server"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("9"),
                         QStringLiteral("--database"), QStringLiteral("rondas"), QStringLiteral("--password"),
                         QStringLiteral("kv7-segredo"), QStringLiteral("--timeout"), QStringLiteral("3")});
        p.setReadChannel(QProcess::StandardError);
        // The program then waits on its retry question: the line is read and the program stopped.
        // The system's reason comes in the program's language, as every text it shows.
        QString line;
        while (!line.startsWith(QStringLiteral("rondas: ")) && (p.canReadLine() || p.waitForReadyRead(60000)))
            line = QString::fromLocal8Bit(p.readLine());
        p.kill();
        p.waitForFinished();
        QVERIFY2(line.startsWith(QStringLiteral("rondas: Erro lig. servidor: ")) &&
                     line.contains(QStringLiteral("não responde na porta 9: Ligação recusada")) &&
                     !line.contains(QStringLiteral("kv7-segredo")),
                 qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
