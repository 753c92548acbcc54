// rondas-report compliance as a scheduler runs it: the runs of a period written into our template
// and read back by xlrd and ssconvert, and its refusals.
#include "MonitorData.h"
#include "ReaderCheck.h"
#include "TestBackends.h"
#include "core/db/Connection.h"

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ComplianceReportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    // 22:00 on the first day of the period, so that t0 plus one day falls just after the --to
    // bound used in workbook.
    const QDateTime t0{QDate(2026, 6, 1), QTime(22, 0)};

    QStringList connectionArgs()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        const ConnectionParams &p = backend.params;
        const QString ini = tmp.filePath(QStringLiteral("empty.ini"));
        // Opening with Append creates the file when it is missing without truncating it, so every
        // call leaves the same empty file; the temporary QFile closes it at the end of the
        // statement.
        QFile(ini).open(QIODevice::WriteOnly | QIODevice::Append);
        return {QStringLiteral("--config"),   ini,        QStringLiteral("--driver"), p.driver,
                QStringLiteral("--server"),   p.server,   QStringLiteral("--port"),   QString::number(p.port),
                QStringLiteral("--database"), p.database, QStringLiteral("--login"),  p.login,
                QStringLiteral("--password"), p.password};
    }

    // Returns -1 if the process is still running after 120 seconds, with `err` left unchanged; -2
    // if it crashed; otherwise its exit code, with stderr in `err`.
    static int run(const QStringList &args, QString *err)
    {
        QProcess p;
        p.start(QStringLiteral(RONDAS_REPORT_BIN), args);
        if (!p.waitForFinished(120000))
            return -1;
        *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }

    static QJsonObject cell(const QJsonValue &v) { return QJsonObject{{"v", v}}; }

private slots:
    // One data row per backend, so every test below runs once on SQLite and once on PostgreSQL
    // when a server is available.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("compliancereport")); }

    void workbook()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        Connection c;
        MonitorData::openOn(c, backend.params);
        MonitorData d(c);
        const int inst = d.installation(QStringLiteral("Armazém Norte"));
        const int a = d.point(inst, QStringLiteral("Portão")), b = d.point(inst, QStringLiteral("Cais"));
        const int round = d.round(inst, QStringLiteral("Ronda da noite"), 30);
        d.route(inst, round, {a, b});
        d.reading(inst, a, round, t0);
        // Ten seconds after Portão with code 4, so this step is read both as fast and as having a
        // problem.
        d.reading(inst, b, round, t0.addSecs(10), 4); // fast, with a problem
        d.reading(inst, a, round, t0.addSecs(7200));  // a second run, Cais missed
        // t0 plus one day is 02.06.2026 22:00:00, one second past --to, so this reading must not
        // appear in the workbook.
        d.reading(inst, a, round, t0.addDays(1));     // just after the period's end: not in it
        c.close();

        const QString out = tmp.filePath(QStringLiteral("cumprimento.xls"));
        QString err;
        const int code =
            run(connectionArgs() + QStringList{"compliance", "--installation", QString::number(inst),
                                               "--from", "2026-06-01T00:00:00", "--to", "2026-06-02T21:59:59",
                                               "--output", out},
                &err);
        QVERIFY2(code == 0, qPrintable(err));
        // A successful run must also write nothing to stderr, so warnings fail the test as well.
        QVERIFY2(err.isEmpty(), qPrintable(err));
        // Row 8 is the first run, Portão then Cais, with a duration of 00:00:10 and Tempo 30; row
        // 9 is the second run, which read only Portão and lists Cais as missed in M9. A10 must be
        // empty, so the reading after the period adds no third row.
        const QJsonObject cells{{"B2", cell(QStringLiteral("Armazém Norte"))},
                                {"B3", cell(QStringLiteral("01.06.2026 00:00:00 a 02.06.2026 21:59:59"))},
                                {"A7", cell(QStringLiteral("Ronda"))},
                                {"A8", cell(QStringLiteral("Ronda da noite"))},
                                {"B8", cell(QStringLiteral("completa"))},
                                {"C8", cell(QStringLiteral("01.06.2026 22:00:00"))},
                                {"E8", cell(QStringLiteral("00:00:10"))},
                                {"F8", cell(30)},
                                {"H8", cell(2)},
                                {"I8", cell(2)},
                                {"K8", cell(1)},
                                {"L8", cell(1)},
                                {"B9", cell(QStringLiteral("incompleta"))},
                                {"M9", cell(QStringLiteral("Cais"))},
                                {"A10", QJsonObject{{"empty", true}}}};
        // An empty string from ReaderCheck means that every cell and the row count of nine
        // matched.
        const QString problems = ReaderCheck::run(out, {{"cells", cells}, {"nrows", 9}});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Argument errors give exit code 2; the period check runs before any installation lookup.
        QTest::newRow("no period") << QStringList{"--installation", "1"} << 2 << "falta --from";
        QTest::newRow("period backwards") << QStringList{"--installation",      "1",    "--from",
                                                         "2026-06-02T00:00:00", "--to", "2026-06-01T00:00:00"}
                                          << 2 << "--from é posterior a --to";
        // An installation key that does not exist is refused with exit code 1 rather than 2.
        QTest::newRow("unknown installation")
            << QStringList{"--installation",      "987654", "--from",
                           "2026-06-01T00:00:00", "--to",   "2026-06-02T00:00:00"}
            << 1 << "a instalação 987654 não existe";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QString out = tmp.filePath(QStringLiteral("recusado.xls"));
        QString err;
        QCOMPARE(
            run(connectionArgs() + QStringList{"compliance"} + args + QStringList{"--output", out}, &err),
            exitCode);
        QVERIFY2(err.contains(message), qPrintable(err));
        // Every data row uses the same output path, which is safe only because no refused run may
        // create the file.
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(ComplianceReportTest)
#include "ComplianceReportTest.moc"
