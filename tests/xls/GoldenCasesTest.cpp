// Golden cases: each folder of golden/cases names a template (a test template of
// golden/templates or one of the program's templates), the operations to run on it and what
// independent readers (xlrd, ssconvert) must see in the saved workbook. An operation with
// "refused" must be refused with a message holding that text, and change nothing.
#include "ReaderCheck.h"
#include "xls/Workbook.h"
#include "xls/XlsError.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

class GoldenCasesTest : public QObject
{
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void formatsAreRegisteredOnce();
    void nearestPaletteColour_data();
    void nearestPaletteColour();

private:
    static void apply(xls::Workbook &w, const QJsonObject &op);
    static void applyOrRefuse(xls::Workbook &w, const QJsonObject &op);
};

static const QString Golden = QStringLiteral(RONDAS_XLS_TEST_DIR "/golden");

static QString templatePath(const QString &name)
{
    const QString test = Golden + QStringLiteral("/templates/") + name;
    return QFile::exists(test) ? test : QStringLiteral(RONDAS_TEMPLATE_DIR "/") + name;
}

void GoldenCasesTest::applyOrRefuse(xls::Workbook &w, const QJsonObject &op)
{
    const QString refusal = op[QStringLiteral("refused")].toString();
    if (refusal.isEmpty())
        return apply(w, op);
    try {
        apply(w, op);
    } catch (const xls::XlsError &e) {
        if (!e.message().contains(refusal))
            throw;
        return;
    }
    throw xls::XlsError(QStringLiteral("accepted, expected a refusal: ") + refusal);
}

void GoldenCasesTest::apply(xls::Workbook &w, const QJsonObject &op)
{
    const QString kind = op[QStringLiteral("op")].toString();
    auto n = [&](const char *key) { return op[QLatin1String(key)].toInt(); };
    if (kind == QLatin1String("text")) {
        w.setText(n("row"), n("col"), op[QStringLiteral("value")].toString());
    } else if (kind == QLatin1String("int")) {
        w.setInteger(n("row"), n("col"), qint64(op[QStringLiteral("value")].toDouble()));
    } else if (kind == QLatin1String("insert")) {
        w.insertCopies(n("first"), n("last"), n("dest"), n("count"));
    } else if (kind == QLatin1String("delete")) {
        w.deleteRows(n("first"), n("count"));
    } else if (kind == QLatin1String("comment")) {
        w.addComment(n("row"), n("col"), op[QStringLiteral("text")].toString(),
                     op[QStringLiteral("author")].toString());
    } else if (kind == QLatin1String("format")) {
        xls::CellFormat f = w.format(n("row"), n("col"));
        const QJsonArray rgb = op[QStringLiteral("nearest")].toArray();
        f.colour = quint16(w.nearestPaletteIndex({rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()}));
        if (op[QStringLiteral("boldOnly")].toBool())
            f.setBoldOnly();
        const int index = w.registerFormat(f);
        for (const QJsonValue &cell : op[QStringLiteral("apply")].toArray())
            w.applyFormat(cell.toArray()[0].toInt(), cell.toArray()[1].toInt(), index);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown operation ") + kind));
    }
}

void GoldenCasesTest::cases_data()
{
    QTest::addColumn<QString>("folder");
    const QDir dir(Golden + QStringLiteral("/cases"));
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void GoldenCasesTest::cases()
{
    QFETCH(QString, folder);
    QFile file(folder + QStringLiteral("/case.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject c = QJsonDocument::fromJson(file.readAll()).object();

    xls::Workbook w;
    QTemporaryDir tmp;
    const QString out = tmp.filePath(QStringLiteral("out.xls"));
    try {
        w.open(templatePath(c[QStringLiteral("template")].toString()));
        for (const QJsonValue &op : c[QStringLiteral("ops")].toArray())
            applyOrRefuse(w, op.toObject());
        w.saveAs(out);
    } catch (const xls::XlsError &e) {
        QFAIL(qPrintable(e.message()));
    }
    const QString problems = ReaderCheck::run(out, c[QStringLiteral("expect")].toObject());
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// A format asked for twice is one XF; asking for the format a cell already has changes nothing.
void GoldenCasesTest::formatsAreRegisteredOnce()
{
    xls::Workbook w;
    w.open(Golden + QStringLiteral("/templates/lo-fixture.xls"));
    xls::CellFormat f = w.format(2, 1);
    const xls::CellFormat unchanged = f;
    f.colour = quint16(w.nearestPaletteIndex({0, 0, 255}));
    f.setBoldOnly();
    const int first = w.registerFormat(f);
    QCOMPARE(w.registerFormat(f), first);
    QVERIFY(first != unchanged.xf);
    QCOMPARE(w.registerFormat(unchanged), int(unchanged.xf));
    w.applyFormat(2, 1, first);
    const xls::CellFormat read = w.format(2, 1);
    QVERIFY(read.bold);
    QCOMPARE(read.colour, f.colour);
}

void GoldenCasesTest::nearestPaletteColour_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("index");
    QTest::newRow("pure blue, the lowest of its two entries") << 0 << 0 << 255 << 12;
    QTest::newRow("near red") << 230 << 20 << 20 << 10;
    QTest::newRow("black") << 0 << 0 << 0 << 8;
}

void GoldenCasesTest::nearestPaletteColour()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, index);
    xls::Workbook w;
    w.open(Golden + QStringLiteral("/templates/gnm-plain.xls"));
    QCOMPARE(w.nearestPaletteIndex({r, g, b}), index);
}

QTEST_GUILESS_MAIN(GoldenCasesTest)
#include "GoldenCasesTest.moc"
