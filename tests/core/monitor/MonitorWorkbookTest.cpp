// The two exports' cell filling on the delivered templates, saved and read back by xlrd and
// ssconvert; saving over an existing file only with a complete workbook.
#include "ReaderCheck.h"
#include "core/monitor/ReadingsWorkbook.h"
#include "core/monitor/ValidationWorkbook.h"
#include "core/monitor/WorkbookFile.h"
#include "core/util/AppError.h"
#include "xls/Workbook.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Path of a template file in the template directory, which is set at build time.
QString templ(const char *name)
{
    return QStringLiteral(RONDAS_TEMPLATE_DIR "/") + QLatin1String(name);
}

// An expected cell for ReaderCheck, given as a cell address mapped to its value; styled also gives
// the expected colour as an RGB triple.
QJsonObject text(const QString &v)
{
    return QJsonObject{{QStringLiteral("v"), v}};
}

QJsonObject styled(const QString &v, const QJsonArray &rgb)
{
    return QJsonObject{{QStringLiteral("v"), v}, {QStringLiteral("rgb"), rgb}};
}

// The colours the validation rows expect for each status: red for not read, green for read, brown
// for a problem.
const QJsonArray red{192, 0, 0}, green{55, 86, 35}, brown{131, 60, 11};

} // namespace

// Each test fills a delivered template, saves it into dir and runs ReaderCheck. ReaderCheck
// returns complaint text, and an empty text means every expected cell and the row count matched.
class MonitorWorkbookTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Appears in the headers as 09.02.2026.
    const QDate exportDay{2026, 2, 9};

private slots:
    void readings_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stopAt"); // the progress step that stops the export, 0 for none
        QTest::addColumn<int>("written");
        QTest::newRow("one reading") << 1 << 0 << 1;
        QTest::newRow("several") << 3 << 0 << 3;
        QTest::newRow("more than a block of copies") << 1100 << 0 << 1100;
        // Progress steps start at 7 for the first reading, so step 9 is the third reading;
        // refusing it leaves two written. Likewise step 7 + 600 is reading 601, which leaves 600.
        QTest::newRow("cancelled at the third") << 5 << 9 << 2;
        QTest::newRow("cancelled after six hundred") << 700 << 7 + 600 << 600;
        QTest::newRow("none") << 0 << 0 << 0;
        // The last reading lands on the sheet's last row.
        QTest::newRow("the sheet full")
            << ReadingsWorkbook::MaxReadings << 0 << ReadingsWorkbook::MaxReadings;
    }

    void readings()
    {
        QFETCH(int, count);
        QFETCH(int, stopAt);
        QFETCH(int, written);
        QList<ReadingRow> rows;
        for (int i = 0; i < count; ++i)
            rows << ReadingRow{QDateTime(QDate(2026, 2, 8), QTime(7, 5, 9)).addSecs(60 * i),
                               QStringLiteral("Portão nº%1").arg(i),
                               i % 2 ? QStringLiteral("Porta & <aberta>") : QStringLiteral("OK")};
        xls::Workbook book;
        book.open(templ(ReadingsWorkbook::TemplateName));
        QList<int> steps;
        const int n =
            ReadingsWorkbook::fill(book, QStringLiteral("Armazém Sul"), exportDay, rows, [&](int step) {
                steps << step;
                return step != stopAt;
            });
        QCOMPARE(n, written);
        if (count > 0)
            QCOMPARE(steps.first(), 7);
        const QString path = dir.filePath(QStringLiteral("pnts.xls"));
        // A cancelled fill is still saved, and it must hold only the rows written.
        WorkbookFile::saveReplacing(book, path);

        // Rows 1–5 are the header: the name in A1, the day in A3 and the column titles in A5. The
        // first reading is on row 6, and the row after the last reading must be empty.
        QJsonObject cells{
            {QStringLiteral("A1"), text(QStringLiteral("Armazém Sul"))},
            {QStringLiteral("A3"), text(QStringLiteral("09.02.2026"))},
            {QStringLiteral("A5"), text(QStringLiteral("Data e hora"))},
            {QStringLiteral("A%1").arg(6 + written), QJsonObject{{QStringLiteral("empty"), true}}}};
        // Only the first and last written readings are checked. With none written both indexes are
        // skipped, and with one written the same row is checked twice.
        for (int i : {0, written - 1}) {
            if (i < 0 || i >= written)
                continue;
            const int r = 6 + i;
            cells.insert(QStringLiteral("A%1").arg(r),
                         text(rows[i].when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
            cells.insert(QStringLiteral("B%1").arg(r), text(rows[i].desc));
            cells.insert(QStringLiteral("C%1").arg(r), text(rows[i].problem));
        }
        const QString complaints = ReaderCheck::run(
            path, {{QStringLiteral("cells"), cells}, {QStringLiteral("nrows"), 5 + written}});
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    }

    void validation_data()
    {
        QTest::addColumn<QList<ValidationRow>>("rows");
        QTest::addColumn<QJsonObject>("expected");
        // Rows start at 50. Column A holds the status, D the time, J the point and V the problem.
        // The row after the last must be empty.
        QTest::newRow("read, problem, not read")
            << QList<ValidationRow>{{ValidationRow::Read,
                                     QStringLiteral("09.02.26 07:00:00"),
                                     QStringLiteral("Portão"),
                                     {}},
                                    {ValidationRow::ReadWithProblem, QStringLiteral("09.02.26 07:10:00"),
                                     QStringLiteral("Pátio"), QStringLiteral("Luz fundida")},
                                    {ValidationRow::NotRead,
                                     QLatin1String(ValidationRow::NotReadTime),
                                     QStringLiteral("Escada"),
                                     {}}}
            << QJsonObject{{QStringLiteral("A50"), styled(QStringLiteral("Lido"), green)},
                           {QStringLiteral("D50"), styled(QStringLiteral("09.02.26 07:00:00"), green)},
                           {QStringLiteral("J50"), text(QStringLiteral("Portão"))},
                           {QStringLiteral("A51"), styled(QStringLiteral("Problema"), brown)},
                           {QStringLiteral("V51"), styled(QStringLiteral("Luz fundida"), brown)},
                           {QStringLiteral("J51"), text(QStringLiteral("Pátio"))},
                           {QStringLiteral("A52"), styled(QStringLiteral("Não lido"), red)},
                           {QStringLiteral("D52"), text(QStringLiteral("--.--.-- --:--:--"))},
                           {QStringLiteral("A53"), QJsonObject{{QStringLiteral("empty"), true}}}};
        // A default row shows as not read, with an empty time and point.
        QTest::newRow("never filled")
            << QList<ValidationRow>{ValidationRow()}
            << QJsonObject{{QStringLiteral("A50"), styled(QStringLiteral("Não lido"), red)},
                           {QStringLiteral("D50"), text(QString())},
                           {QStringLiteral("J50"), text(QString())}};
    }

    void validation()
    {
        QFETCH(QList<ValidationRow>, rows);
        QFETCH(QJsonObject, expected);
        xls::Workbook book;
        book.open(templ(ValidationWorkbook::TemplateName));
        // Without a progress callback, every row is written and their number is returned.
        QCOMPARE(ValidationWorkbook::fill(book, QStringLiteral("Armazém Sul"), exportDay,
                                          QStringLiteral("Ronda da noite"), rows),
                 int(rows.size()));
        const QString path = dir.filePath(QStringLiteral("val.xls"));
        WorkbookFile::saveReplacing(book, path);
        // The header cells: installation name in A8, the day in X45 and the round in A47.
        expected.insert(QStringLiteral("A8"), text(QStringLiteral("Armazém Sul")));
        expected.insert(QStringLiteral("X45"), text(QStringLiteral("09.02.2026")));
        expected.insert(QStringLiteral("A47"), text(QStringLiteral("Ronda da noite")));
        expected.insert(QStringLiteral("A49"), text(QStringLiteral("Estado"))); // the header row moved up
        const QString complaints = ReaderCheck::run(
            path, {{QStringLiteral("cells"), expected}, {QStringLiteral("nrows"), 49 + int(rows.size())}});
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    }

    // Refused from one past what the sheet takes, as the fills above show it takes that much.
    void tooManyRows()
    {
        QVERIFY(ReadingsWorkbook::tooManyRows(ReadingsWorkbook::MaxReadings).isEmpty());
        // Numbers use no-break spaces as thousands separators. The readings sheet takes 65536 rows
        // minus 5 header rows, that is 65531 readings.
        QCOMPARE(ReadingsWorkbook::tooManyRows(65532),
                 QStringLiteral(
                     "A listagem tem 65\u00a0532 registos e uma folha .xls só leva 65\u00a0536 linhas (até "
                     "65\u00a0531 registos). Escolha um período mais curto..."));
        QVERIFY(ValidationWorkbook::tooManyRows(ValidationWorkbook::MaxRows).isEmpty());
        // The validation sheet takes 65536 rows minus 49 header rows, that is 65487 rows.
        QCOMPARE(ValidationWorkbook::tooManyRows(65488),
                 QStringLiteral(
                     "A validação tem 65\u00a0488 registos e uma folha .xls só leva 65\u00a0536 linhas (até "
                     "65\u00a0487 registos). Escolha um período mais curto..."));
    }

    // A long grid whose status changes at every row (the most copies apart), whole and cancelled
    // half-way: the copies go in before any row is written.
    void validationLongGrid_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("written");
        QTest::newRow("whole") << 0 << 2000;
        // Step 1001 is refused, so 1000 rows are written.
        QTest::newRow("cancelled") << 1001 << 1000;
    }

    void validationLongGrid()
    {
        QFETCH(int, stopAt);
        QFETCH(int, written);
        QList<ValidationRow> rows;
        for (int i = 0; i < 2000; ++i)
            rows << ValidationRow{i % 3, QStringLiteral("t%1").arg(i), QStringLiteral("p%1").arg(i), {}};
        xls::Workbook book;
        book.open(templ(ValidationWorkbook::TemplateName));
        QCOMPARE(ValidationWorkbook::fill(book, QStringLiteral("Armazém Sul"), exportDay,
                                          QStringLiteral("Ronda"), rows,
                                          [&](int step) { return step != stopAt; }),
                 written);
        const QString path = dir.filePath(QStringLiteral("cheia.xls"));
        WorkbookFile::saveReplacing(book, path);
        // The last filled row is 2049 for the whole grid and 1049 when cancelled.
        const int last = 49 + written;
        const QJsonObject expected{
            {QStringLiteral("A50"), styled(QStringLiteral("Não lido"), red)},
            {QStringLiteral("A51"), styled(QStringLiteral("Lido"), green)},
            {QStringLiteral("D%1").arg(last), text(QStringLiteral("t%1").arg(written - 1))},
            {QStringLiteral("J%1").arg(last), text(QStringLiteral("p%1").arg(written - 1))}};
        const QString complaints =
            ReaderCheck::run(path, {{QStringLiteral("cells"), expected}, {QStringLiteral("nrows"), last}});
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    }

    // A save that cannot finish leaves an existing file of that name as it was: here the name is as
    // long as a file name may be, so that nothing can be written beside it.
    void failedSaveKeepsTheOldFile()
    {
        // 251 letters plus ".xls" make a 255-character name.
        const QString path = dir.filePath(QString(251, QLatin1Char('a')) + QStringLiteral(".xls"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier workbook");
        old.close();
        xls::Workbook book;
        book.open(templ(ReadingsWorkbook::TemplateName));
        // saveReplacing throws AppError. The old file's content is then checked byte for byte.
        QVERIFY_THROWS_EXCEPTION(AppError, WorkbookFile::saveReplacing(book, path));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an earlier workbook"));
    }
};

QTEST_GUILESS_MAIN(MonitorWorkbookTest)
#include "MonitorWorkbookTest.moc"
