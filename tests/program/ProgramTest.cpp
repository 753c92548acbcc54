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

// Empty text writes nothing, so rows without settings leave no config folder behind; the file
// lands at home/config/rondas/rondas.ini, under the XDG_CONFIG_HOME that runProgram gives the
// child.
void writeIni(const QTemporaryDir &home, const QString &text)
{
    if (text.isEmpty())
        return;
    QDir(home.path()).mkpath(QStringLiteral("config/rondas"));
    QFile f(home.filePath(QStringLiteral("config/rondas/rondas.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// The four paths come from macros set at build time, one per built program.
const QString Rondas = QStringLiteral(RONDAS_PROGRAM);
const QString Report = QStringLiteral(RONDAS_REPORT_PROGRAM);
const QString Schema = QStringLiteral(RONDAS_SCHEMA_PROGRAM);
const QString Demogen = QStringLiteral(RONDAS_DEMOGEN_PROGRAM);

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    // Every program answers in Portuguese, and --version gives its name and the project's version.
    void helpAndVersionWithoutDisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("says");
        // Two rows for each of the four programs, eight in all, named after the executable's file
        // name.
        for (const QString &program : {Rondas, Report, Schema, Demogen}) {
            const QString name = QFileInfo(program).fileName();
            QTest::addRow("%s --help", qPrintable(name)) << program << QStringLiteral("--help")
                                                         << QStringList{"Utilização: ",
                                                                        "Opções:",
                                                                        "-h, --help",
                                                                        "Mostra esta ajuda e termina.",
                                                                        "-v, --version",
                                                                        "Mostra a versão e termina.",
                                                                        "--config <ficheiro>",
                                                                        "--driver <valor>",
                                                                        "Controlador da base de dados",
                                                                        "--instance <valor>",
                                                                        "--timeout <valor>"};
            // The expected text is the whole output, name and version and one newline, because the
            // test compares it exactly and not just by containment.
            QTest::addRow("%s --version", qPrintable(name))
                << program << QStringLiteral("--version")
                << QStringList{QStringLiteral("%1 %2\n").arg(name, QStringLiteral(RONDAS_VERSION))};
        }
    }

    void helpAndVersionWithoutDisplay()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(QStringList, says);
        // A fresh empty home per row, so the final check can prove that asking for help or the
        // version wrote no settings and no database.
        QTemporaryDir home;
        const ProgramRun r = runProgram(home.path(), program, {option});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        for (const QString &s : says)
            QVERIFY2(r.out.contains(s), qPrintable(QStringLiteral("missing \"%1\" in: %2").arg(s, r.out)));
        // For --version the output must be exactly the single line in says, so any extra text
        // fails.
        if (option == QLatin1String("--version"))
            QCOMPARE(r.out, says.constFirst());
        // Qt's own English texts would show through here.
        for (const char *english : {"Usage:", "Options:", "Displays", "Database server", "Print"})
            QVERIFY2(!r.out.contains(QLatin1String(english)), qPrintable(r.out));
        // An empty list means no file anywhere under home; the work folder runProgram makes is a
        // directory and is not listed.
        QCOMPARE(filesUnder(home.path()), QStringList());
    }

    // Each refusal names the setting or option, the value and what is allowed.
    void badInputIsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("says");
        // Every row but three expects 2; the QODBC schema row, the missing file and the empty file
        // expect 1.
        QTest::addColumn<int>("code"); // 2 refused before anything is tried, 1 a database not to be used
        // A valid driver line first, so the only wrong value in the row is the key added after it.
        const QString pg = QStringLiteral("[database]\ndriver=QPSQL\n");
        QTest::newRow("driver=FOO") << Rondas << "[database]\ndriver=FOO\n"
                                    << QStringList()
                                    << QStringList{"driver na secção [database]", "\"FOO\"", "QPSQL"} << 2;
        QTest::newRow("port=abc") << Rondas << pg + "port=abc\n"
                                  << QStringList()
                                  << QStringList{"port na secção [database]", "\"abc\"", "1 a 65535"} << 2;
        QTest::newRow("timeout=-5") << Rondas << pg + "timeout=-5\n"
                                    << QStringList() << QStringList{"timeout", "\"-5\"", "1 a 3600"} << 2;
        QTest::newRow("kind=xyz") << Rondas << "[scope]\nkind=xyz\n"
                                  << QStringList()
                                  << QStringList{"kind na secção [scope]", "\"xyz\"",
                                                 "group, installation ou none"}
                                  << 2;
        QTest::newRow("id=abc") << Rondas << "[scope]\nid=abc\n"
                                << QStringList()
                                << QStringList{"id na secção [scope]", "\"abc\"", "número inteiro"} << 2;
        // An unknown key is refused too, and the message must show both the key as written and the
        // known database/driver.
        QTest::newRow("mistyped key") << Rondas << "[database]\ndrvier=QPSQL\n"
                                      << QStringList() << QStringList{"drvier", "database/driver"} << 2;
        QTest::newRow("QSQLITE without its file")
            << Rondas << "[database]\ndriver=QSQLITE\n"
            << QStringList() << QStringList{"QSQLITE", "--database"} << 2;
        // The INI's port 5432 is valid; the command line's 0 overrides it and must be refused in
        // its own words, "na linha de comandos", not as an INI error.
        QTest::newRow("--port on the command line over a good INI")
            << Rondas << pg + "port=5432\n"
            << QStringList{"--port", "0"} << QStringList{"--port na linha de comandos", "\"0\"", "1 a 65535"}
            << 2;
        QTest::newRow("--scope") << Rondas << QString() << QStringList{"--scope", "grupo"}
                                 << QStringList{"--scope", "\"grupo\"", "group"} << 2;
        // The named file is relative to the work folder and does not exist there, so the refusal
        // comes before any database is looked at.
        QTest::newRow("mistyped --config") << Rondas << QString() << QStringList{"--config", "rondass.ini"}
                                           << QStringList{"rondass.ini", "não existe"} << 2;
        QTest::newRow("unknown option")
            << Rondas << QString() << QStringList{"--prot", "5432"} << QStringList{"--prot", "--help"} << 2;
        QTest::newRow("report, unknown option")
            << Report << QString() << QStringList{"analysis", "--colour", "x"}
            << QStringList{"opção desconhecida --colour", "rondas-report --help"} << 2;
        // Only the program creates its demo database, filled and marked complete.
        QTest::newRow("schema on the demo database")
            << Schema << QString() << QStringList() << QStringList{"RondasDemoGen.sqlite", "primeiro início"}
            << 2;
        QTest::newRow("demogen --create on the demo database")
            << Demogen << QString() << QStringList{"--create"}
            << QStringList{"RondasDemoGen.sqlite", "primeiro início"} << 2;
        // QODBC is a known driver the schema tool will not create tables on, so it exits 1 and
        // points to printing the SQL instead.
        QTest::newRow("schema on QODBC")
            << Schema << QString() << QStringList{"--driver", "QODBC", "--database", "x"}
            << QStringList{"QSQLITE ou QPSQL", "schema.sql", "--print QODBC"} << 1;
        QTest::newRow("schema on FOO")
            << Schema << QString() << QStringList{"--driver", "foo", "--database", "x"}
            << QStringList{"--driver na linha de comandos", "\"foo\"", "QPSQL"} << 2;
        QTest::newRow("schema --print FOO") << Schema << QString() << QStringList{"--print", "FOO"}
                                            << QStringList{"--print FOO", "QODBC"} << 2;
        // The tools read the program's settings file and refuse its bad values as the program does.
        QTest::newRow("schema on the INI's driver=FOO")
            << Schema << "[database]\ndriver=FOO\n"
            << QStringList() << QStringList{"driver na secção [database]", "\"FOO\""} << 2;
        QTest::newRow("schema on QSQLITE without its file")
            << Schema << "[database]\ndriver=QSQLITE\n"
            << QStringList() << QStringList{"QSQLITE", "--database"} << 2;
        QTest::newRow("schema, unknown option") << Schema << QString() << QStringList{"--prot", "5432"}
                                                << QStringList{"--prot", "rondas-schema --help"} << 2;
        // A bare argument is not taken as a database name; the message quotes it.
        QTest::newRow("schema, argument left over")
            << Schema << QString() << QStringList{"rondas.sqlite"} << QStringList{"\"rondas.sqlite\""} << 2;
        QTest::newRow("demogen --port 0 over a good INI")
            << Demogen << pg + "port=5432\n"
            << QStringList{"--port", "0"} << QStringList{"--port na linha de comandos", "\"0\"", "1 a 65535"}
            << 2;
        QTest::newRow("demogen, mistyped --config")
            << Demogen << QString() << QStringList{"--config", "rondass.ini"}
            << QStringList{"rondass.ini", "não existe"} << 2;
        // 2.5 is not an integer, so it fails the 2 to 10000 range check even though it lies inside
        // it.
        QTest::newRow("demogen --installations 2.5")
            << Demogen << QString()
            << QStringList{"--database", "x.sqlite", "--create", "--installations", "2.5"}
            << QStringList{"--installations 2.5", "número inteiro de 2 a 10000"} << 2;
        QTest::newRow("demogen --photo-share 2")
            << Demogen << QString() << QStringList{"--database", "x.sqlite", "--create", "--photo-share", "2"}
            << QStringList{"--photo-share 2", "de 0 a 1"} << 2;
        // Without --create a missing file is refused with 1 and the message suggests --create.
        QTest::newRow("demogen on a missing file")
            << Demogen << QString() << QStringList{"--database", "x.sqlite"}
            << QStringList{"x.sqlite não existe", "--create"} << 1;
        // The path is relative to the work folder, so it names home/empty.sqlite, the empty file
        // badInputIsRefused creates for every row.
        QTest::newRow("demogen on a file without the tables")
            << Demogen << QString() << QStringList{"--database", "../empty.sqlite"}
            << QStringList{"empty.sqlite está vazio"} << 1;
    }

    void badInputIsRefused()
    {
        QFETCH(QString, program);
        QFETCH(QString, ini);
        QFETCH(QStringList, args);
        QFETCH(QStringList, says);
        QFETCH(int, code);
        // A new home per row keeps one row's INI or files from reaching the next.
        QTemporaryDir home;
        writeIni(home, ini);
        // An empty file beside the working folder, for the rows that name it.
        QFile empty(home.filePath(QStringLiteral("empty.sqlite")));
        // The empty file is made before the snapshot, so its presence is part of before and is not
        // counted as something the run created.
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const QStringList before = filesUnder(home.path());
        const ProgramRun r = runProgram(home.path(), program, args);
        // On a wrong code both streams are printed, since some programs may write their message to
        // standard output.
        QVERIFY2(r.exitCode == code, qPrintable(r.out + r.err));
        // Exactly one newline: each refusal is a single line on standard error.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        for (const QString &s : says)
            QVERIFY2(r.err.contains(s), qPrintable(QStringLiteral("missing \"%1\" in: %2").arg(s, r.err)));
        // Equal lists mean the run created and deleted no file; contents are not compared here.
        QCOMPARE(filesUnder(home.path()), before);
    }

    // The tools take their database as the program does: from its settings file and the command
    // line over it.
    void toolsWorkOnTheProgramsDatabase_data()
    {
        // The test replaces %1 with the temporary home's path, so the INI holds an absolute
        // database path.
        QTest::addColumn<QString>("ini"); // %1: the home folder
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("database"); // under the home folder
        QTest::newRow("settings file") << "[database]\ndriver=QSQLITE\nname=%1/rondas.sqlite\n"
                                       << QStringList() << "rondas.sqlite";
        QTest::newRow("--database over the settings file")
            << "[database]\ndriver=QSQLITE\nname=%1/other.sqlite\n"
            << QStringList{"--database", "../rondas.sqlite"} << "rondas.sqlite";
    }

    void toolsWorkOnTheProgramsDatabase()
    {
        QFETCH(QString, ini);
        QFETCH(QStringList, args);
        QFETCH(QString, database);
        QTemporaryDir home;
        // The first row takes the database only from the INI; the second row's INI names
        // other.sqlite and --database ../rondas.sqlite overrides it, so both rows end on
        // home/rondas.sqlite.
        writeIni(home, QString(ini).replace(QStringLiteral("%1"), home.path()));
        // The absolute path is needed both for the exact success message and for opening the file
        // directly below.
        const QString file = home.filePath(database);

        // The same args go to every tool, so the override row checks each tool's precedence of
        // command line over INI.
        ProgramRun r = runProgram(home.path(), Schema, args);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Standard error must hold exactly the one success line with the driver and the resolved
        // path.
        QCOMPARE(r.err, QStringLiteral("tabelas criadas: QSQLITE %1\n").arg(file));
        // Small counts keep the run short; the three installations are checked by reading the file
        // directly.
        r = runProgram(home.path(), Demogen,
                       args + QStringList{"--installations", "3", "--days", "2", "--total", "100"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filled"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM Instalacao"), db);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 3);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("filled"));
        // The output path is relative to the work folder, so the report lands at home/analise.xls.
        r = runProgram(home.path(), Report,
                       QStringList{"analysis", "--installation", "1", "--output", "../analise.xls"} + args);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo(home.filePath(QStringLiteral("analise.xls"))).size() > 0);
        // A second run finds the tables there and creates nothing.
        r = runProgram(home.path(), Schema, args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("rondas-schema: ")) && r.err.count(QLatin1Char('\n')) == 1,
                 qPrintable(r.err));
    }

    // Without a display: one line, exit 2, nothing created (not even the embedded database).
    void noDisplay()
    {
        QTemporaryDir home;
        // No offscreen platform here, so the program has no display at all.
        const ProgramRun r = runProgram(home.path(), Rondas, {});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith(QStringLiteral("rondas: sem ecrã: ")) &&
                     r.err.count(QLatin1Char('\n')) == 1,
                 qPrintable(r.err));
        // Not even the config or data folders may appear: the display check comes before anything
        // is created.
        QCOMPARE(filesUnder(home.path()), QStringList());
    }

    // A configured SQLite file is checked before it is opened: never created, never changed.
    void configuredSqliteFileIsChecked_data()
    {
        // "-" is a sentinel for no file, compared with the snapshot taken later.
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
        // A real SQLite database holding only a Grupo table, which passes the file checks but
        // lacks the program's tables.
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
        // The snapshot is the file's bytes or "-" when it cannot be opened, so the missing case
        // checks that the file is still missing afterwards.
        const QByteArray bytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray("-");
        before.close();
        // On the offscreen platform: these checks come after the display's.
        const ProgramRun r = runProgram(
            home.path(), Rondas,
            {QStringLiteral("--driver"), QStringLiteral("QSQLITE"), QStringLiteral("--database"), file},
            true);
        // Offscreen, so the run passes the display check and reaches the file check, which exits 1
        // rather than 2.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(file) && r.err.contains(says), qPrintable(r.err));
        QFile after(file);
        // The same bytes, or still "-", prove the file was neither created nor changed.
        QCOMPARE(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray("-"), bytes);
    }

    // The tables are created all together or not at all: here the fourth is in the way.
    void schemaCreationIsAllOrNothing()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("rondas.sqlite"));
        // Each call opens its own named connection, closes it and removes it, so it can be called
        // twice; a file that will not open yields an empty list.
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
            // A table the schema would also create is already there, so creation fails partway.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE RondasHistorial (x INTEGER)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("prepare"));
        const ProgramRun r = runProgram(home.path(), Schema, {QStringLiteral("--database"), file});
        QVERIFY2(r.exitCode > 0, qPrintable(r.err));
        // Only the pre-made table remains: the tables created before the failure were undone with
        // it.
        QCOMPARE(tables(), QStringList{QStringLiteral("RondasHistorial")});

        // With the file gone, the same command creates every table from scratch.
        QVERIFY(QFile::remove(file));
        const ProgramRun ok = runProgram(home.path(), Schema, {QStringLiteral("--database"), file});
        QVERIFY2(ok.exitCode == 0, qPrintable(ok.err));
        // More than five tables shows a full creation, not just the ones before the clash.
        QVERIFY(tables().size() > 5);
    }

    // A connection that fails says why on stderr too, without the password.
    void failedConnectionSaysWhyOnStderr()
    {
        QTemporaryDir home;
        // QProcess is used directly because stderr must be read while the program runs and the
        // program then killed; runProgram only returns after exit.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The config folder points at the empty home, so no user settings file is read; the
        // working folder stays the test's own.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        p.setProcessEnvironment(env);
        // Port 9 on the local address is expected to refuse the connection; the password is a
        // marker that must not appear in the message.
        p.start(Rondas, {QStringLiteral("--driver"), QStringLiteral("QPSQL"), QStringLiteral("--server"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("9"),
                         QStringLiteral("--database"), QStringLiteral("rondas"), QStringLiteral("--password"),
                         QStringLiteral("kv7-segredo"), QStringLiteral("--timeout"), QStringLiteral("3")});
        p.setReadChannel(QProcess::StandardError);
        // The program then waits on its retry question: the line is read and the program stopped.
        // The system's reason comes in the program's language, as every text it shows.
        QString line;
        // Lines are read until one starts with the program's prefix or nothing arrives for 60 s;
        // canReadLine first drains buffered lines without waiting.
        while (!line.startsWith(QStringLiteral("rondas: ")) && (p.canReadLine() || p.waitForReadyRead(60000)))
            line = QString::fromLocal8Bit(p.readLine());
        p.kill();
        p.waitForFinished();
        // The line must give the server error, the system's reason in Portuguese, and never the
        // password.
        QVERIFY2(line.startsWith(QStringLiteral("rondas: Erro lig. servidor: ")) &&
                     line.contains(QStringLiteral("não responde na porta 9: Ligação recusada")) &&
                     !line.contains(QStringLiteral("kv7-segredo")),
                 qPrintable(line));
    }
};

// The test process itself uses only QProcess and QSqlDatabase, so no GUI application is created.
QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
