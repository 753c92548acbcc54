// Limits and bad input: templates the engine refuses (with a message naming the cause), edits
// at the sheet's and the texts' limits (refused at the call, or read back by xlrd and ssconvert),
// the 65,536-row limit, saves that fail without leaving a file, and a workbook past 7 MB.
#include "ReaderCheck.h"
#include "xls/Workbook.h"
#include "xls/XlsError.h"
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <cstdio>
#include <functional>
#include <unistd.h>

class XlsLimitsTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedTemplates_data();
    void refusedTemplates();
    void editsAtTheLimits_data();
    void editsAtTheLimits();
    void rowLimitIsCheckedBeforeWriting();
    void failedSaveLeavesNoFile();
    void largeWorkbookRoundTrip();
    void writeToNeedsAFileOpenForWriting();
    void stringsSplitAcrossRecords();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_tmp;
};

static const QString Templates = QStringLiteral(RONDAS_XLS_TEST_DIR "/golden/templates/");

// What the process writes on stderr (file descriptor 2) while it lives, libraries' warnings too.
class StderrCapture
{
public:
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(2);
        dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

static QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString XlsLimitsTest::write(const QString &name, const QByteArray &bytes)
{
    QFile f(m_tmp.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return f.fileName();
}

void XlsLimitsTest::refusedTemplates_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cause");
    const QByteArray good = readFile(Templates + QStringLiteral("lo-fixture.xls"));
    // The globals' INTERFACEHDR record turned into FILEPASS: what an encrypted workbook starts with.
    QByteArray encrypted = good;
    encrypted.replace(QByteArray::fromHex("e1000200"), QByteArray::fromHex("2f000200"));

    QTest::newRow("missing") << m_tmp.filePath(QStringLiteral("nada.xls"))
                             << QStringLiteral("Modelo não encontrado");
    QTest::newRow("empty") << write(QStringLiteral("vazio.xls"), {})
                           << QStringLiteral("não é um livro Excel 97-2003");
    QTest::newRow("text file") << write(QStringLiteral("texto.xls"), "Nome;Valor\nalfa;1\n")
                               << QStringLiteral("não é um livro Excel 97-2003");
    QTest::newRow("truncated container")
        << write(QStringLiteral("cortado.xls"), good.left(1500)) << QStringLiteral(".xls");
    // The header's pointer to the mini stream's allocation table (offset 60) points nowhere.
    QByteArray lostMiniTable = good;
    lostMiniTable[60] = char(0xFF);
    QTest::newRow("container whose mini stream table is lost")
        << write(QStringLiteral("sem-tabela.xls"), lostMiniTable) << QStringLiteral("Ficheiro danificado");
    QTest::newRow("encrypted") << write(QStringLiteral("cifrado.xls"), encrypted)
                               << QStringLiteral("protegido por palavra-passe");
    QTest::newRow("automatic filter")
        << Templates + QStringLiteral("lo-autofilter.xls") << QStringLiteral("filtro automático");
    QTest::newRow("formula of another sheet into this one")
        << Templates + QStringLiteral("lo-crossref.xls") << QStringLiteral("noutras folhas");
}

// Every refusal is an XlsError whose message names the cause and the file, and nothing else:
// the container library's own warnings stay off stderr.
void XlsLimitsTest::refusedTemplates()
{
    QFETCH(QString, path);
    QFETCH(QString, cause);
    xls::Workbook w;
    StderrCapture stderrText;
    try {
        w.open(path);
        QFAIL("the template was accepted");
    } catch (const xls::XlsError &e) {
        QCOMPARE(stderrText.text(), QString());
        QVERIFY2(e.message().contains(cause), qPrintable(e.message()));
        QVERIFY2(e.message().contains(path), qPrintable(e.message()));
    }
    QVERIFY(!w.isOpen());
}

namespace
{

// One edit of RondasPnts.xls: refused at the call with a message holding `refusal`, or
// accepted and then read back by xlrd and ssconvert against `expect`.
struct LimitEdit {
    const char *name;
    std::function<void(xls::Workbook &)> run;
    QString refusal;
    QJsonObject expect;
};

using Values = std::initializer_list<std::pair<QString, QString>>;

QJsonObject cellsAre(Values values, int rows = 0)
{
    QJsonObject cells;
    for (const auto &[name, text] : values)
        cells[name] = QJsonObject{{"v", text}};
    QJsonObject expect{{"cells", cells}};
    if (rows > 0)
        expect["nrows"] = rows;
    return expect;
}

QJsonObject notesAre(Values values)
{
    QJsonObject notes;
    for (const auto &[name, text] : values)
        notes[name] = QJsonArray{"R", text};
    return {{"notes", notes}};
}

const QString Euro = QStringLiteral("€"), Siren = QStringLiteral("🚨");
const QString Longest = QStringLiteral("a").repeated(32767);
const QString TooLong = QStringLiteral("a").repeated(32768);

const std::vector<LimitEdit> &limitEdits()
{
    using W = xls::Workbook;
    const QString outside = QStringLiteral("fora dos limites"),
                  range = QStringLiteral("Intervalo de linhas inválido");
    const QString length = QStringLiteral("32767"), style = QStringLiteral("é um estilo");
    static const std::vector<LimitEdit> edits{
        {"text on the last row", [](W &w) { w.setText(65536, 1, "fim"); }, {}, cellsAre({{"A65536", "fim"}})},
        {"text past the last row", [](W &w) { w.setText(65537, 1, "x"); }, outside, {}},
        {"number past the last row", [](W &w) { w.setInteger(65537, 1, 1); }, outside, {}},
        {"comment past the last row", [](W &w) { w.addComment(65537, 1, "x", "R"); }, outside, {}},
        {"text in column 257", [](W &w) { w.setText(1, 257, "x"); }, outside, {}},
        {"rows deleted from row 2 on with the largest count",
         [](W &w) { w.deleteRows(2, INT_MAX); },
         {},
         cellsAre({{"A1", "Instalação"}}, 1)},
        {"rows deleted past the sheet with the largest count",
         [](W &w) { w.deleteRows(7, INT_MAX); },
         {},
         cellsAre({{"A5", "Data e hora"}}, 6)},
        {"rows deleted from row 0", [](W &w) { w.deleteRows(0, 1); }, range, {}},
        {"rows deleted from the lowest row number", [](W &w) { w.deleteRows(INT_MIN, 1); }, range, {}},
        {"a negative count of rows deleted", [](W &w) { w.deleteRows(2, -1); }, range, {}},
        {"copies of rows from the lowest row number",
         [](W &w) { w.insertCopies(INT_MIN, 1, 2, 1); },
         range,
         {}},
        {"copies before the lowest row number", [](W &w) { w.insertCopies(1, 1, INT_MIN, 1); }, range, {}},
        {"copies of the rows up to the largest row number",
         [](W &w) { w.insertCopies(1, INT_MAX, 2, 1); },
         QStringLiteral("65536"),
         {}},
        {"more copies than four sheets hold",
         [](W &w) { w.insertCopies(1, 1, 2, INT_MAX); },
         QStringLiteral("65536"),
         {}},
        {"a cell text of 32,767 characters",
         [](W &w) { w.setText(7, 1, Longest); },
         {},
         cellsAre({{"A7", Longest}})},
        {"a comment of 32,767 characters",
         [](W &w) { w.addComment(7, 1, Longest, "R"); },
         {},
         notesAre({{"A7", Longest}})},
        {"a cell text of 32,768 characters", [](W &w) { w.setText(7, 1, TooLong); }, length, {}},
        {"a cell text of 65,536 characters", [](W &w) { w.setText(7, 1, TooLong.repeated(2)); }, length, {}},
        {"a comment of 32,768 characters", [](W &w) { w.addComment(7, 1, TooLong, "R"); }, length, {}},
        {"a comment of 65,536 characters",
         [](W &w) { w.addComment(7, 1, TooLong.repeated(2), "R"); },
         length,
         {}},
        {"the default cell format applied",
         [](W &w) { w.applyFormat(1, 1, 15); },
         {},
         {{"cells", QJsonObject{{"A1", QJsonObject{{"v", "Instalação"}, {"bold", false}}}}}}},
        {"a style format applied to a cell", [](W &w) { w.applyFormat(1, 1, 0); }, style, {}},
        {"the last style format applied to a cell", [](W &w) { w.applyFormat(1, 1, 14); }, style, {}},
        {"a format past the table applied to a cell",
         [](W &w) { w.applyFormat(1, 1, 4000); },
         QStringLiteral("Formato inexistente"),
         {}},
        {"a format number past 16 bits applied to a cell",
         [](W &w) { w.applyFormat(1, 1, 0x10000 + 15); },
         QStringLiteral("Formato inexistente"),
         {}},
        {"a format registered from a style",
         [](W &w) { w.registerFormat(xls::CellFormat{.xf = 0, .bold = true}); },
         style,
         {}},
        // A character pair (a UTF-16 surrogate pair) must not be cut by a record boundary: one
        // character before the pairs or two puts a boundary inside a pair in one of the two.
        {"a cell text of pairs after one character, across records",
         [](W &w) {
             w.setText(7, 1, Euro + Siren.repeated(6000));
             w.setText(8, 1, "depois");
         },
         {},
         cellsAre({{"A7", Euro + Siren.repeated(6000)}, {"A8", "depois"}})},
        {"a cell text of pairs after two characters, across records",
         [](W &w) {
             w.setText(7, 1, Euro.repeated(2) + Siren.repeated(6000));
             w.setText(8, 1, "depois");
         },
         {},
         cellsAre({{"A7", Euro.repeated(2) + Siren.repeated(6000)}, {"A8", "depois"}})},
        {"a comment of pairs after one character, across records",
         [](W &w) { w.addComment(7, 1, Euro + Siren.repeated(6000), "R"); },
         {},
         notesAre({{"A7", Euro + Siren.repeated(6000)}})},
        {"a comment of pairs after two characters, across records",
         [](W &w) { w.addComment(7, 1, Euro.repeated(2) + Siren.repeated(6000), "R"); },
         {},
         notesAre({{"A7", Euro.repeated(2) + Siren.repeated(6000)}})},
        {"an author cut at 54 characters inside a pair",
         [](W &w) { w.addComment(7, 1, "x", QStringLiteral("a").repeated(53) + Siren); },
         {},
         {{"notes", QJsonObject{{"A7", QJsonArray{QStringLiteral("a").repeated(53), "x"}}}}}},
    };
    return edits;
}

} // namespace

void XlsLimitsTest::editsAtTheLimits_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < limitEdits().size(); ++i)
        QTest::newRow(limitEdits()[i].name) << int(i);
}

// A refused edit changes nothing: the workbook saves as it would have without it.
void XlsLimitsTest::editsAtTheLimits()
{
    QFETCH(int, index);
    const LimitEdit &edit = limitEdits()[size_t(index)];
    xls::Workbook w;
    w.open(QStringLiteral(RONDAS_TEMPLATE_DIR "/RondasPnts.xls"));
    if (!edit.refusal.isEmpty()) {
        const QByteArray before = w.toBytes();
        try {
            edit.run(w);
            QFAIL("the edit was accepted");
        } catch (const xls::XlsError &e) {
            QVERIFY2(e.message().contains(edit.refusal), qPrintable(e.message()));
        }
        QCOMPARE(w.toBytes(), before);
        return;
    }
    edit.run(w);
    const QString out = m_tmp.filePath(QStringLiteral("limite.xls"));
    w.saveAs(out);
    const QString problems = ReaderCheck::run(out, edit.expect);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.left(2000)));
}

// 65,536 rows save; one more is refused before the file is touched.
void XlsLimitsTest::rowLimitIsCheckedBeforeWriting()
{
    xls::Workbook w;
    w.open(QStringLiteral(RONDAS_TEMPLATE_DIR "/RondasPnts.xls"));
    w.setText(6, 1, QStringLiteral("linha"));
    w.insertCopies(6, 6, 7, 65536 - 6);
    const QString full = m_tmp.filePath(QStringLiteral("cheio.xls"));
    w.saveAs(full);
    const QString problems = ReaderCheck::run(
        full, {{"nrows", 65536}, {"cells", QJsonObject{{"A65536", QJsonObject{{"v", "linha"}}}}}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));

    const QByteArray before = readFile(full);
    w.insertCopies(6, 6, 7, 1);
    QVERIFY_THROWS_EXCEPTION(xls::XlsError, w.saveAs(full));
    QCOMPARE(readFile(full), before);
    const QString fresh = m_tmp.filePath(QStringLiteral("excesso.xls"));
    QVERIFY_THROWS_EXCEPTION(xls::XlsError, w.saveAs(fresh));
    QVERIFY(!QFile::exists(fresh));
    // Written straight into a file of the caller's, the sheet is refused before its first byte.
    QFile plain(m_tmp.filePath(QStringLiteral("direto.xls")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    QVERIFY_THROWS_EXCEPTION(xls::XlsError, w.writeTo(plain));
    plain.close();
    QCOMPARE(plain.size(), 0);
}

void XlsLimitsTest::failedSaveLeavesNoFile()
{
    xls::Workbook w;
    w.open(Templates + QStringLiteral("lo-fixture.xls"));
    const QString path = m_tmp.filePath(QStringLiteral("sem-pasta/ValRonda.xls"));
    try {
        w.saveAs(path);
        QFAIL("saved into a folder that does not exist");
    } catch (const xls::XlsError &e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Não foi possível gravar o livro")),
                 qPrintable(e.message()));
    }
    QVERIFY(!QFile::exists(path));
    QVERIFY(QDir(m_tmp.path()).entryList(QDir::Files).filter(QStringLiteral("ValRonda")).isEmpty());
}

// Past about 7 MB the container needs DIFAT sectors: written by us, read back by us and by others.
void XlsLimitsTest::largeWorkbookRoundTrip()
{
    xls::Workbook w;
    w.open(Templates + QStringLiteral("gnm-plain.xls"));
    const int rows = 60000;
    w.insertCopies(2, 2, 3, rows);
    for (int r = 3; r < 3 + rows; ++r)
        for (int c = 1; c <= 8; ++c)
            w.setText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    const QString big = m_tmp.filePath(QStringLiteral("grande.xls"));
    w.saveAs(big);
    QVERIFY(QFileInfo(big).size() > 7 * 1024 * 1024);
    // The file is written straight from the container as it is composed: the very bytes that
    // composing it in memory gives.
    QCOMPARE(readFile(big), w.toBytes());

    xls::Workbook again;
    again.open(big);
    QCOMPARE(again.text(rows + 2, 8), QStringLiteral("r%1c8").arg(rows + 2));
    again.setText(1, 1, QStringLiteral("reaberto"));
    const QString resaved = m_tmp.filePath(QStringLiteral("grande2.xls"));
    again.saveAs(resaved);
    const QJsonObject cells{
        {"A1", QJsonObject{{"v", "reaberto"}}},
        {QStringLiteral("H%1").arg(rows + 2), QJsonObject{{"v", QStringLiteral("r%1c8").arg(rows + 2)}}},
        {QStringLiteral("A%1").arg(rows + 3), QJsonObject{{"v", "beta"}}}};
    const QString problems = ReaderCheck::run(resaved, {{"cells", cells}, {"nrows", rows + 3}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// A file that is not open for writing is refused with the file's name and stays as it was.
void XlsLimitsTest::writeToNeedsAFileOpenForWriting()
{
    xls::Workbook w;
    w.open(Templates + QStringLiteral("lo-fixture.xls"));
    const QString path = write(QStringLiteral("so-leitura.xls"), QByteArrayLiteral("antes"));
    QFile readOnly(path);
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    QFile closed(m_tmp.filePath(QStringLiteral("fechado.xls")));
    for (QFile *file : {&readOnly, &closed}) {
        try {
            w.writeTo(*file);
            QFAIL("wrote into a file not open for writing");
        } catch (const xls::XlsError &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Não foi possível gravar o livro")),
                     qPrintable(e.message()));
        }
    }
    QCOMPARE(readFile(path), QByteArrayLiteral("antes"));
    QVERIFY(!closed.exists());
}

// Shared strings and comment texts longer than a record, in one-byte and two-byte characters,
// split at every kind of boundary.
void XlsLimitsTest::stringsSplitAcrossRecords()
{
    xls::Workbook w;
    w.open(Templates + QStringLiteral("gnm-plain.xls"));
    QJsonObject cells;
    const QString wide = QStringLiteral("Ponto € ção ");
    for (int r = 5; r < 3005; ++r) {
        const QString text =
            (r % 2 ? wide : QStringLiteral("ponto simples ")).repeated(1 + r % 13) + QString::number(r);
        w.setText(r, 1, text);
        if (r % 37 == 0)
            cells[QStringLiteral("A%1").arg(r)] = QJsonObject{{"v", text}};
    }
    const QString longWide = wide.repeated(900); // 10,800 characters, 21,600 bytes
    const QString longPlain = QStringLiteral("x").repeated(9000);
    w.setText(4, 1, longWide);
    w.setText(4, 2, longPlain);
    cells["A4"] = QJsonObject{{"v", longWide}};
    cells["B4"] = QJsonObject{{"v", longPlain}};
    w.addComment(4, 3, longWide, QStringLiteral("Rondas"));
    w.addComment(5, 3, longPlain, QStringLiteral("Rondas"));
    const QString out = m_tmp.filePath(QStringLiteral("textos.xls"));
    w.saveAs(out);
    const QJsonObject notes{{"C4", QJsonArray{"Rondas", longWide}}, {"C5", QJsonArray{"Rondas", longPlain}}};
    const QString problems = ReaderCheck::run(out, {{"cells", cells}, {"notes", notes}, {"nrows", 3004}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.left(2000)));
}

QTEST_GUILESS_MAIN(XlsLimitsTest)
#include "XlsLimitsTest.moc"
