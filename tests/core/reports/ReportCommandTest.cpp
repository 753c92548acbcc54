// rondas-report run as a scheduler runs it: the analysis's workbook, and one line on stderr, a
// non-zero exit and no file for every way it can fail.
#include "AnalysisMonth.h"
#include "ReaderCheck.h"
#include "TestBackends.h"
#include "TestRows.h"
#include "core/db/Connection.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Outcome of one run() of the report binary: exitCode is -1 when it did not finish in time and -2
// when it did not exit normally, so neither can be mistaken for an exit code the binary chose; out
// and err hold stdout and stderr decoded as UTF-8.
struct Run {
    int exitCode;
    QString out;
    QString err;
};

} // namespace

class ReportCommandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    // A zero entry means the backend's installation has not been looked up yet. operator[] in
    // backendArgs inserts that zero for a new backend name, so the lookup runs on the first call
    // and later calls reuse the id.
    std::map<QString, int> installations; // backend: the month's installation

    // The settings come from the command line alone: the INI file named does not exist.
    // The settings come from the command line alone: the INI file named is empty.
    static QStringList connectionArgs(const ConnectionParams &p, const QString &ini)
    {
        // Opening for append creates the file when it is missing and leaves an existing one as it
        // is, so every call names an INI that exists. The QFile closes when the function returns.
        QFile empty(ini);
        empty.open(QIODevice::WriteOnly | QIODevice::Append);
        // Every connection field goes on the command line, and the port is passed as decimal text,
        // so the binary needs nothing from the INI.
        return {QStringLiteral("--config"),   ini,        QStringLiteral("--driver"), p.driver,
                QStringLiteral("--server"),   p.server,   QStringLiteral("--port"),   QString::number(p.port),
                QStringLiteral("--database"), p.database, QStringLiteral("--login"),  p.login,
                QStringLiteral("--password"), p.password};
    }

    // Runs the binary with the test's own environment and blocks until it ends. It waits at most
    // 120000 ms, that is two minutes, per run.
    Run run(const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p.start(QStringLiteral(RONDAS_REPORT_BIN), args);
        // On timeout the fixed err text is what QVERIFY2 prints, so a hung run reads differently
        // from a failed one.
        if (!p.waitForFinished(120000))
            return {-1, {}, QStringLiteral("did not finish")};
        // Both streams are read only after the process has ended, so each holds all of its output.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // Returns the connection options for the current global backend row and, when asked through
    // the pointer, the id of that backend's installation. The first call for a backend opens a
    // connection to learn the id from AnalysisMonth; later calls take it from the map.
    QStringList backendArgs(int *installation = nullptr)
    {
        QFETCH_GLOBAL(TestBackend, backend);
        // A reference into the map, so the assignment below fills the cache entry.
        int &id = installations[backend.name];
        if (!id) {
            Connection connection;
            connection.setParams(backend.params);
            connection.open();
            id = AnalysisMonth(connection).installation;
            connection.close();
        }
        if (installation)
            *installation = id;
        // All backend rows share the one empty.ini in the test's temporary folder.
        return connectionArgs(backend.params, tmp.filePath(QStringLiteral("empty.ini")));
    }

private slots:
    // Each test function runs once per backend row added here under "report"; the functions read
    // the row with QFETCH_GLOBAL.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("report")); }

    void analysisWorkbook()
    {
        int id = 0;
        // backendArgs fills id, which becomes the --installation value below.
        QStringList args = backendArgs(&id);
        const QString out = tmp.filePath(QStringLiteral("analise.xls"));
        args << QStringLiteral("analysis") << QStringLiteral("--installation") << QString::number(id)
             << QStringLiteral("--last-day") << QStringLiteral("2026-12-13") << QStringLiteral("--output")
             << out;
        const Run r = run(args);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // The expectation is built from today's date, while the run itself was given 2026-12-13 as
        // --last-day.
        const QString problems = ReaderCheck::run(out, AnalysisMonth::expected(QDate::currentDate()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        // Removed so that later rows start without this workbook in the shared folder.
        QFile::remove(out);
    }

    // The readings list and a round's validation, as the monitoring window exports them.
    void readingsAndValidationWorkbooks()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        int id = 0;
        const QStringList args = backendArgs(&id);
        Connection connection;
        connection.setParams(backend.params);
        connection.open();
        // Adds a round of the installation, with Tempo 30 and the name the validation workbook
        // must show in A47. The returned key is passed as --round below.
        const int round =
            TestRows::insertRow(connection, QStringLiteral("RondaNome"), QStringLiteral("IdRegRdNome"),
                                {{QStringLiteral("ApIdInstalacao"), id},
                                 {QStringLiteral("Tempo"), 30},
                                 {QStringLiteral("NomeId"), QStringLiteral("Ronda da noite")}});
        connection.close();
        // Today's date as day.month.year text, the form expected in cell X45.
        const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        const QString readings = tmp.filePath(QStringLiteral("leituras.xls"));
        // A day without readings: reported as the window reports it, and no workbook.
        Run r = run(args + QStringList{"readings", "--installation", QString::number(id), "--from",
                                       "2000-01-01T00:00:00", "--to", "2000-01-01T23:59:59.999", "--problem",
                                       "all", "--output", readings});
        // Exit 1 is a refusal found while running, as against 2 for invalid arguments in
        // failures_data.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Não tem registos para reportar...")), qPrintable(r.err));
        QVERIFY(!QFile::exists(readings));
        QString problems;

        const QString validation = tmp.filePath(QStringLiteral("validacao.xls"));
        // The run is repeated with both accepted --mode values, 0 and 1. Both write to the same
        // path, so the second run writes over the first run's workbook.
        for (const char *mode : {"0", "1"}) {
            r = run(args + QStringList{"validation", "--installation", QString::number(id), "--round",
                                       QString::number(round), "--from", "2026-12-13T00:00:00", "--to",
                                       "2026-12-13T23:59:59.999", "--mode", mode, "--output", validation});
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            // Only three cells are checked: A8 holds the analysis name, A47 the round's name and
            // X45 today's date.
            problems = ReaderCheck::run(
                validation,
                {{"cells", QJsonObject{{"A8", QJsonObject{{"v", AnalysisMonth::name()}}},
                                       {"A47", QJsonObject{{"v", QStringLiteral("Ronda da noite")}}},
                                       {"X45", QJsonObject{{"v", today}}}}}});
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        }
    }

    // The arguments of each row are appended to the backend's connection options. failures()
    // replaces @out, @id and @tmp in them. Exit 2 marks invalid arguments, and exit 1 marks what
    // is found wrong against the database or the file system.
    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString out = QStringLiteral("@out");
        // The message is matched with contains, so a row may give only part of the line, such as
        // "colour".
        QTest::newRow("no command") << QStringList{} << 2 << "falta o comando";
        QTest::newRow("unknown command") << QStringList{"summary"} << 2 << "comando desconhecido: summary";
        QTest::newRow("unknown option") << QStringList{"analysis", "--colour", "x"} << 2 << "colour";
        QTest::newRow("no installation")
            << QStringList{"analysis", "--output", out} << 2 << "falta --installation";
        QTest::newRow("installation not a number")
            << QStringList{"analysis", "--installation", "três", "--output", out} << 2 << "--installation";
        QTest::newRow("no output") << QStringList{"analysis", "--installation", "@id"} << 2
                                   << "falta --output";
        QTest::newRow("bad last day")
            << QStringList{"analysis", "--installation", "@id", "--last-day", "13.12.2026", "--output", out}
            << 2 << "--last-day";
        // 987654 is taken as an installation id the test databases do not hold. The same number is
        // used as a round id further down.
        QTest::newRow("unknown installation")
            << QStringList{"analysis", "--installation", "987654", "--output", out} << 1
            << "a instalação 987654 não existe";
        // @tmp/nowhere is never created, so the template folder is missing.
        QTest::newRow("missing template")
            << QStringList{"analysis",     "--installation", "@id", "--templates",
                           "@tmp/nowhere", "--output",       out}
            << 1 << "Modelo não encontrado";
        QTest::newRow("readings of an unknown installation")
            << QStringList{"readings", "--installation",      "987654",   "--from", "2026-12-01T00:00:00",
                           "--to",     "2026-12-13T23:59:59", "--output", out}
            << 1 << "a instalação 987654 não existe";
        // As the window: an empty list is reported and no workbook written.
        QTest::newRow("readings of an empty period")
            << QStringList{"readings", "--installation",      "@id",       "--from", "2020-01-01T00:00:00",
                           "--to",     "2020-01-01T23:59:59", "--problem", "all",    "--output",
                           out}
            << 1 << "Não tem registos para reportar...";
        QTest::newRow("readings without period")
            << QStringList{"readings", "--installation", "@id", "--output", out} << 2 << "falta --from";
        QTest::newRow("readings bad order")
            << QStringList{"readings", "--installation",      "@id",     "--from", "2026-12-01T00:00:00",
                           "--to",     "2026-12-13T23:59:59", "--order", "colour", "--output",
                           out}
            << 2 << "--order";
        // A complete validation command with --round 1. The rows below append a second --round or
        // a --mode, and the round row expects the later --round to be the one reported.
        const QStringList validation{
            "validation", "--installation",      "@id",      "--round", "1", "--from", "2026-12-13T00:00:00",
            "--to",       "2026-12-13T23:59:59", "--output", out};
        QTest::newRow("validation of another installation's round")
            << validation + QStringList{"--round", "987654"} << 1
            << "a ronda 987654 não existe na instalação";
        QTest::newRow("validation bad mode") << validation + QStringList{"--mode", "2"} << 2 << "--mode";
        QTest::newRow("readings of an unknown round")
            << QStringList{"readings", "--installation",      "@id",     "--from", "2026-12-01T00:00:00",
                           "--to",     "2026-12-13T23:59:59", "--round", "987654", "--output",
                           out}
            << 1 << "a ronda 987654 não existe na instalação";
        // The full expected line gives the calendar bounds, 1900-01-01 to 2999-12-31, and the date
        // that was refused.
        QTest::newRow("last day before the calendar")
            << QStringList{"analysis", "--installation", "@id", "--last-day", "0001-01-01", "--output", out}
            << 2 << "--last-day fora do calendário do programa: 0001-01-01 (de 1900-01-01 a 2999-12-31)";
        QTest::newRow("period past the calendar")
            << QStringList{"readings", "--installation",      "@id",      "--from", "2026-12-01T00:00:00",
                           "--to",     "9999-12-31T23:59:59", "--output", out}
            << 2 << "--to fora do calendário";
        // @tmp also appears in the expected message, and failures() replaces it there, so the
        // folder named in the message matches the real path.
        QTest::newRow("output in a missing folder")
            << QStringList{"analysis", "--installation", "@id", "--output", "@tmp/nowhere/a.xls"} << 1
            << "a pasta @tmp/nowhere não existe";
    }

    // Each row runs against the current backend. It checks the exit code, a single stderr line
    // that starts with the program name and holds the row's message, and that no output file
    // exists.
    void failures()
    {
        QFETCH(QStringList, args);
        int id = 0;
        QStringList all = backendArgs(&id);
        const QString out = tmp.filePath(QStringLiteral("falhou.xls"));
        // a is taken by value, so replace() changes the copy and not the row's data.
        for (QString a : args)
            all << a.replace(QStringLiteral("@out"), out)
                       .replace(QStringLiteral("@id"), QString::number(id))
                       .replace(QStringLiteral("@tmp"), tmp.path());
        const Run r = run(all);
        QTEST(r.exitCode, "exitCode");
        QFETCH(QString, message);
        message.replace(QStringLiteral("@tmp"), tmp.path());
        QVERIFY2(r.err.startsWith(QStringLiteral("rondas-report: ")) && r.err.contains(message),
                 qPrintable(r.err));
        // Exactly one newline: the whole failure is one line.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        // The file must be absent on every failure path, so no partly written workbook is left
        // behind.
        QVERIFY(!QFile::exists(out));
    }

    // An existing file is replaced only when its mode lets the user write it (root included), and
    // the new workbook keeps that mode.
    void existingOutputFile_data()
    {
        // The mode is written in octal as on Unix, for example 0640.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("0640") << 0640 << true;
        // The owner may still write, so the file is replaced even though the group has no rights
        // at all.
        QTest::newRow("0604") << 0604 << true;
        // No one may write, so the binary must refuse and leave the file as it was.
        QTest::newRow("read-only 0444") << 0444 << false;
    }

    void existingOutputFile()
    {
        QFETCH(int, mode);
        QFETCH(bool, replaced);
        int id = 0;
        const QStringList args = backendArgs(&id);
        const QString out = tmp.filePath(QStringLiteral("existente.xls"));
        // A row that stopped before its cleanup leaves its file behind, so each row starts from no
        // file.
        QFile::remove(out);
        {
            // The block closes the 3-byte file before its mode changes and before the binary runs.
            QFile old(out);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // Qt keeps the owner's, the group's and the others' bits in nibbles 3, 1 and 0.
        const auto permissions =
            QFile::Permissions((((mode >> 6) & 7) << 12) | (((mode >> 3) & 7) << 4) | (mode & 7));
        QVERIFY(QFile::setPermissions(out, permissions));
        // The mode is read back as the file system reports it, because that report can carry bits,
        // such as the current user's, that the requested permissions lack.
        const QFile::Permissions before = QFileInfo(out).permissions();
        const Run r =
            run(args + QStringList{"analysis", "--installation", QString::number(id), "--output", out});
        // The mode must be unchanged in both cases, whether the file was replaced or refused.
        QCOMPARE(QFileInfo(out).permissions(), before);
        if (replaced) {
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            // More than the 3 bytes written above means a workbook took the file's place.
            QVERIFY(QFileInfo(out).size() > 3);
        } else {
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(QStringLiteral("só pode ser lido")), qPrintable(r.err));
            // Still the 3 bytes of "old": the refusal wrote nothing.
            QCOMPARE(QFileInfo(out).size(), 3);
        }
        // The owner gets write access back, so the removal and the temporary folder's cleanup are
        // not held up by a read-only mode.
        QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(out);
    }

    // Needs no backend: it points QPSQL at port 1 of the local host and expects the connection to
    // fail. The 5-second timeout keeps the run short. Only the shape of the failure is checked,
    // not its text.
    void unreachableServer()
    {
        ConnectionParams p;
        p.driver = QStringLiteral("QPSQL");
        p.server = QStringLiteral("127.0.0.1");
        p.port = 1;
        p.database = QStringLiteral("rondas");
        p.timeoutSeconds = 5;
        const QString out = tmp.filePath(QStringLiteral("sem-servidor.xls"));
        // connectionArgs returns a fresh list, and the command's arguments are appended to it in
        // place.
        const Run r = run(connectionArgs(p, tmp.filePath(QStringLiteral("empty.ini")))
                          << QStringLiteral("analysis") << QStringLiteral("--installation")
                          << QStringLiteral("1") << QStringLiteral("--output") << out);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("rondas-report: ")), qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFile::exists(out));
    }

    void help()
    {
        // --help on its own exits 0 and writes its text to stdout.
        const Run r = run({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        // The help must name the three commands and the connection options, use Portuguese
        // headings, and describe exit code 2.
        for (const char *text : {"analysis", "readings", "validation", "--config", "--driver",
                                 "Utilização:", "Opções:", "2 argumentos inválidos"})
            QVERIFY2(r.out.contains(QString::fromUtf8(text)), text);
        // Only what a report uses, the real exit codes, and no English.
        for (const char *text :
             {"--spreadsheet", "--mail", "--scope", "3 comando", "Usage", "Options", "Displays"})
            QVERIFY2(!r.out.contains(QLatin1String(text)), text);
        // Help given after a command lists that command's options, here --last-day for analysis.
        const Run analysis = run({QStringLiteral("analysis"), QStringLiteral("--help")});
        QCOMPARE(analysis.exitCode, 0);
        QVERIFY(analysis.out.contains(QStringLiteral("--last-day")));
    }
};

QTEST_GUILESS_MAIN(ReportCommandTest)
#include "ReportCommandTest.moc"
