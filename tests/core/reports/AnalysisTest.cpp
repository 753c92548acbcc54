// The analysis of a made-up month on every backend: its counts, its workbook read back by xlrd
// and ssconvert, a counting stopped midway, and a missing template.
#include "AnalysisMonth.h"
#include "ReaderCheck.h"
#include "TestBackends.h"
#include "TestRows.h"
#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/SqlRunner.h"
#include "core/reports/ActiveStates.h"
#include "core/reports/AnalysisCounter.h"
#include "core/reports/AnalysisPeriod.h"
#include "core/reports/AnalysisWorkbook.h"
#include "core/reports/WeeklyAnalysis.h"
#include "core/util/AppError.h"
#include "xls/XlsError.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <map>

// Each backend's database gets the month once, on the first init for that backend, and every later
// test function reuses it; tests that add rows use an installation of their own.
class AnalysisTest : public QObject
{
    Q_OBJECT

    // One database per backend, with its month, kept across the test functions.
    struct Database {
        Connection connection;
        std::unique_ptr<AnalysisMonth> month;
    };
    // Keyed by backend name; each connection stays open here until cleanupTestCase.
    std::map<QString, std::unique_ptr<Database>> databases;
    // Points at the current backend's entry and is set by init before every test function.
    Database *db = nullptr;
    QString backendName;
    // Shared by all rows, so a test that reuses a file name removes the old file first.
    QTemporaryDir tmp;

    // The fields are the month's installation, its name, its active states, the window's last day,
    // 14 December as the day of making (matching X45 in expected()) and the template.
    WeeklyAnalysisRequest request(const QString &templatePath = QStringLiteral(RONDAS_TEMPLATE_DIR
                                                                               "/RondasGraficos01.xls"))
    {
        return {db->month->installation,
                AnalysisMonth::name(),
                ActiveStates::load(db->connection, db->month->installation),
                AnalysisMonth::lastDay(),
                QDate(2026, 12, 14),
                templatePath};
    }

private slots:
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("analysis")); }

    void init()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        backendName = backend.name;
        // operator[] inserts an empty slot on a backend's first visit, and only then are the
        // connection opened and the month written.
        std::unique_ptr<Database> &slot = databases[backend.name];
        if (!slot) {
            slot = std::make_unique<Database>();
            slot->connection.setParams(backend.params);
            slot->connection.open();
            slot->month = std::make_unique<AnalysisMonth>(slot->connection);
        }
        db = slot.get();
    }

    void cleanupTestCase()
    {
        for (auto &[name, database] : databases)
            database->connection.close();
    }

    void monthWorkbook()
    {
        WeeklyAnalysis analysis(db->connection, request());
        analysis.build();
        QVERIFY(!analysis.stopped());
        // Putting the backend's name in the file name keeps each backend's workbook separate.
        const QString out = tmp.filePath(QStringLiteral("GraAnaSemanal_%1.xls").arg(backendName));
        analysis.saveAs(out);
        // ReaderCheck compares the saved file with the expectations and returns the problems as
        // text, which is empty when everything matches.
        const QString problems = ReaderCheck::run(out, AnalysisMonth::expected(QDate(2026, 12, 14)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Passes: 5 days with readings in order, 6 days with readings, 6 day-and-code groups.
    void stoppedMidway_data()
    {
        QTest::addColumn<int>("rowsAllowed");
        QTest::addColumn<int>("inOrder");
        QTest::addColumn<int>("all");
        QTest::addColumn<int>("ofStates");
        QTest::addColumn<QString>("lastText");
        // Each row lets the step callback accept rowsAllowed texts before refusing, and gives the
        // totals reached by then and the last text accepted.
        QTest::newRow("before the first row") << 0 << 0 << 0 << 0 << QString();
        // Three texts cover days 1, 2 and 4, whose in-order readings are 1, 3 and 1, giving 5; day
        // 4 is 19.11.2026.
        QTest::newRow("within the first pass") << 3 << 5 << 0 << 0 << QStringLiteral("19.11.2026");
        // The five in-order days give 7 and end on day 28, and no day's total has been kept yet.
        QTest::newRow("after the first pass") << 5 << 7 << 0 << 0 << QStringLiteral("13.12.2026");
        // After both day passes, 11 texts in all, the 23 readings are counted; the twelfth text,
        // Porta aberta, comes with day 1's 7 readings of the first state.
        QTest::newRow("first state row") << 12 << 7 << 23 << 7 << QStringLiteral("Porta aberta");
        // Never stopped, so the state readings add up to 7 + 1 + 1 + 5 = 14.
        QTest::newRow("never") << 1000 << 7 << 23 << 14 << QStringLiteral("Vidro partido");
    }

    void stoppedMidway()
    {
        QFETCH(int, rowsAllowed);
        WeeklyAnalysisRequest r = request();
        QVector<AnalysisDay> days = AnalysisPeriod::build(r.lastDay);
        AnalysisCounter counter(db->connection, r.installation, r.states);
        QStringList texts;
        // The counter hands each row's text to the step, and returning false stops the counting
        // there.
        counter.setStep([&](const QString &text) {
            if (texts.size() >= rowsAllowed)
                return false;
            texts << text;
            // The progress window lets other windows run their statements meanwhile: with the
            // one-result check on, this stops the test if a pass's result were still open.
            SqlRunner::run(db->connection, QStringLiteral("Select Count(*) from Instalacao"), {}).next();
            return true;
        });
        counter.count(days);
        // Only the row that allows 1000 texts runs to the end.
        QCOMPARE(counter.stopped(), rowsAllowed < 1000);
        quint32 inOrder = 0, all = 0, ofStates = 0;
        for (int d = 1; d <= AnalysisPeriod::Days; ++d) {
            // Each day's Ctg and Check are summed into inOrder and all, and stateCount is summed
            // for every day from state index 1.
            inOrder += days[d - 1].Ctg;
            all += days[d - 1].Check;
            for (int i = 1; i < r.states.size(); ++i)
                ofStates += counter.stateCount(i, d);
        }
        QTEST(int(inOrder), "inOrder");
        QTEST(int(all), "all");
        QTEST(int(ofStates), "ofStates");
        // value(-1) yields an empty string when no text was accepted, as the first row expects.
        QTEST(texts.value(texts.size() - 1), "lastText");
    }

    // An existing file is replaced only when its mode lets the user write it, and the workbook
    // keeps that mode; a read-only one is refused, saying so, and left as it was.
    void savedOverExistingFile_data()
    {
        QTest::addColumn<QFile::Permissions>("mode");
        QTest::addColumn<bool>("replaced");
        const QFile::Permissions owner =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QTest::newRow("owner writes, group reads") << (owner | QFile::ReadGroup) << true;
        QTest::newRow("others read") << (owner | QFile::ReadOther) << true;
        QTest::newRow("read-only") << (QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup |
                                       QFile::ReadOther)
                                   << false;
    }
    void savedOverExistingFile()
    {
        QFETCH(QFile::Permissions, mode);
        QFETCH(bool, replaced);
        WeeklyAnalysis analysis(db->connection, request());
        analysis.build();
        const QString out = tmp.filePath(QStringLiteral("existente.xls"));
        // Any file left by an earlier row is removed, so each row starts from a new one.
        QFile::remove(out);
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old workbook");
        old.close();
        QVERIFY(QFile::setPermissions(out, mode));
        // Read after setPermissions, to check that saving or refusing leaves the mode as it was.
        const QFile::Permissions before = QFileInfo(out).permissions();
        if (replaced) {
            analysis.saveAs(out);
            const QString problems = ReaderCheck::run(out, AnalysisMonth::expected(QDate(2026, 12, 14)));
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        } else {
            try {
                analysis.saveAs(out);
                QFAIL("a read-only file was replaced");
            } catch (const AppError &error) {
                // The message must say that the file can only be read.
                QVERIFY2(error.message().contains(QStringLiteral("só pode ser lido")),
                         qPrintable(error.message()));
            }
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old workbook"));
            old.close();
        }
        // Whether or not the file was replaced, it keeps its mode.
        QCOMPARE(QFileInfo(out).permissions(), before);
        // Nothing is left beside it.
        QCOMPARE(QDir(tmp.path()).entryList({QStringLiteral("existente.xls*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("existente.xls")});
        // Write access is given back before the file is removed.
        QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(out);
    }

    // A workbook that cannot be made leaves a file of the chosen name as it was.
    void missingTemplateKeepsFile()
    {
        const QString out = tmp.filePath(QStringLiteral("kept.xls"));
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old workbook");
        file.close();
        // The template path points into a folder that doesn't exist.
        WeeklyAnalysis analysis(db->connection,
                                request(tmp.filePath(QStringLiteral("none/RondasGraficos01.xls"))));
        // build fails on the missing template before any save is attempted, so the old file must
        // remain as it was.
        QVERIFY_THROWS_EXCEPTION(xls::XlsError, analysis.build());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old workbook"));
    }

    // A state's readings of one day past 65,535: counted and written whole.
    void countsPast16Bits()
    {
        Connection &c = db->connection;
        // A separate installation leaves the shared month's counts untouched for the other test
        // functions.
        const int installation =
            TestRows::insertRow(c, QStringLiteral("Instalacao"), QStringLiteral("IdRegInst"),
                                {{QStringLiteral("NomeInstalacao"), QStringLiteral("Muitas")}});
        const int state = TestRows::insertRow(c, QStringLiteral("RondasEstado"), QStringLiteral("IdRegRdEst"),
                                              {{QStringLiteral("ApIdInstalacao"), installation},
                                               {QStringLiteral("Activo"), 1},
                                               {QStringLiteral("Avisos"), QStringLiteral("Ronda falhada")}});
        // 65540 is five past 65535, the largest unsigned 16-bit value.
        const int many = 65540;
        c.database().transaction();
        BatchInsert rows(c, QStringLiteral("RondasHistorial"),
                         {QStringLiteral("ApIdInstalacao"), QStringLiteral("TipoRonda"),
                          QStringLiteral("IdRondaPonto"), QStringLiteral("ApRondaNome"),
                          QStringLiteral("DataPontoLido"), QStringLiteral("CodigoErro"),
                          QStringLiteral("Email")});
        // Midnight of day 1, 27 days before the last day.
        const QDateTime start(AnalysisMonth::lastDay().addDays(-27), QTime(0, 0));
        for (int i = 0; i < many; ++i)
            rows.add({installation, 0, 1, 1, start.addMSecs(qint64(i) * 1000), state, 0});
        c.database().commit();

        // Here the day of making is the last day itself.
        WeeklyAnalysis analysis(c,
                                {installation, QStringLiteral("Muitas"), ActiveStates::load(c, installation),
                                 AnalysisMonth::lastDay(), AnalysisMonth::lastDay(),
                                 QStringLiteral(RONDAS_TEMPLATE_DIR "/RondasGraficos01.xls")});
        analysis.build();
        const QString out = tmp.filePath(QStringLiteral("muitas-%1.xls").arg(backendName));
        analysis.saveAs(out);
        // The checked cells are day 1's totals in C55 and C56 (every reading, and none in order)
        // and the state's first-day cell D100; no other cell is checked.
        const QJsonObject cells{{"C55", QJsonObject{{"v", many}}},
                                {"C56", QJsonObject{{"v", 0}}},
                                {"D100", QJsonObject{{"v", many}}}};
        const QString problems = ReaderCheck::run(out, {{"cells", cells}});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void percent_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("expected");
        // Halves round to even: 12.5 gives 12, 37.5 gives 38, 0.5 gives 0 and 1.5 gives 2.
        QTest::newRow("1 of 8 (12.5)") << 1 << 8 << 12;
        QTest::newRow("3 of 8 (37.5)") << 3 << 8 << 38;
        QTest::newRow("1 of 200 (0.5)") << 1 << 200 << 0;
        QTest::newRow("3 of 200 (1.5)") << 3 << 200 << 2;
        QTest::newRow("2 of 3 (66.7)") << 2 << 3 << 67;
        QTest::newRow("all") << 7 << 7 << 100;
        // Zero of zero gives 0 rather than a division by zero.
        QTest::newRow("nothing of nothing") << 0 << 0 << 0;
        // Both values exceed 16 bits, and the result is still 50.
        QTest::newRow("past 16 bits") << 70000 << 140000 << 50;
    }

    void percent()
    {
        QFETCH(int, part);
        QFETCH(int, whole);
        // The arguments are passed as quint32, and the percentage is compared as an int.
        QTEST(int(AnalysisWorkbook::percent(quint32(part), quint32(whole))), "expected");
    }
};

QTEST_GUILESS_MAIN(AnalysisTest)
#include "AnalysisTest.moc"
