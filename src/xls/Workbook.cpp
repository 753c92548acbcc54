#include "xls/Workbook.h"
#include "xls/ByteIo.h"
#include "xls/OleContainer.h"
#include "xls/RecordReader.h"
#include "xls/RecordWriter.h"
#include "xls/SheetDrawing.h"
#include "xls/SheetLoader.h"
#include "xls/SheetWriter.h"
#include "xls/WorkbookGlobals.h"
#include <QFile>
#include <QSaveFile>
#include <optional>

namespace xls
{
namespace
{

constexpr int MaxCols = 256;

// The substreams of the Workbook stream: globals first, then one per sheet.
std::vector<std::vector<BiffRecord>> splitSubstreams(std::vector<BiffRecord> records)
{
    std::vector<std::vector<BiffRecord>> parts;
    int depth = 0;
    for (BiffRecord &r : records) {
        if (r.sid == sid::Bof && depth++ == 0)
            parts.emplace_back();
        if (parts.empty() || depth <= 0)
            continue; // bytes between substreams are not ours to keep
        if (r.sid == sid::Eof)
            --depth;
        parts.back().push_back(std::move(r));
    }
    return parts;
}

void checkBiff8Globals(const std::vector<BiffRecord> &globals)
{
    if (globals.empty() || globals.front().sid != sid::Bof || globals.front().data.size() < 4 ||
        u16(globals.front().data, 0) != 0x0600 || u16(globals.front().data, 2) != 0x0005)
        throw XlsError(QStringLiteral("O modelo não é um livro Excel 97-2003."));
}

} // namespace

struct Workbook::Impl {
    OleContainer container;
    WorkbookGlobals globals;
    std::vector<std::vector<BiffRecord>> otherSheets; // as read; index == sheet index
    Worksheet sheet;
    std::optional<SheetDrawing> drawing;
    int active = 0;

    void load(const QByteArray &stream);
    void refuseReferencesInto(const std::vector<BiffRecord> &otherSheet);
    // Cells are refused past the sheet at the call: rows copied past it may still be deleted
    // before the save, but nothing is written there.
    void checkCell(int row, int col) const
    {
        if (row < 1 || row > RowStore::MaxRows || col < 1 || col > MaxCols)
            throw XlsError(
                QStringLiteral("Célula fora dos limites do livro: linha %1, coluna %2.").arg(row).arg(col));
    }
    static void checkText(const QString &text)
    {
        if (text.size() > MaxTextLength)
            throw XlsError(
                QStringLiteral("Texto demasiado longo: %1 caracteres, quando uma célula ou um comentário "
                               "aceita no máximo %2.")
                    .arg(text.size())
                    .arg(MaxTextLength));
    }
    void stream(RecordWriter &out);
    OleContainer::Replacement streamed();
    void refuseBeforeWriting();
};

void Workbook::Impl::load(const QByteArray &stream)
{
    auto parts = splitSubstreams(RecordReader::readAll(stream));
    if (parts.empty())
        throw XlsError(QStringLiteral("O modelo não é um livro Excel 97-2003."));
    checkBiff8Globals(parts.front());
    globals.read(std::move(parts.front()));
    if (int(parts.size()) - 1 != globals.sheetCount())
        throw XlsError(QStringLiteral("Ficheiro danificado: folhas em falta."));
    active = globals.activeSheet();
    const auto &sheetRecords = parts[size_t(active) + 1];
    if (sheetRecords.front().data.size() < 4 || u16(sheetRecords.front().data, 2) != 0x0010)
        throw XlsError(QStringLiteral("A folha ativa do modelo não é uma folha de cálculo."));
    SheetLoader loader(sheet, globals.strings(),
                       [this](quint16 ixti) { return globals.refersToSheet(ixti, active); });
    loader.load(sheetRecords);
    globals.attachNames(sheet, active);
    parts.erase(parts.begin());
    for (size_t i = 0; i < parts.size(); ++i)
        if (int(i) != active)
            refuseReferencesInto(parts[i]);
    otherSheets = std::move(parts);
    otherSheets[size_t(active)].clear();
    drawing.emplace(sheet, globals.drawingGroup());
}

// Another sheet is written back as it was read, so its formulas and charts must not point at
// rows of the edited sheet: those would not follow.
void Workbook::Impl::refuseReferencesInto(const std::vector<BiffRecord> &otherSheet)
{
    Row placeholder;
    auto resolve = [&placeholder](int) { return &placeholder; };
    auto onEdited = [this](quint16 ixti) { return globals.refersToSheet(ixti, active); };
    for (const BiffRecord &r : otherSheet) {
        const int at = r.sid == sid::Formula ? 22 : r.sid == sid::Brai ? 8 : -1;
        if (at < 0)
            continue;
        const quint16 cce = u16(r.data, at - 2);
        requireBytes(r.data, at, cce);
        if (!FormulaRefs::find(r.data.mid(at, cce), resolve, onEdited).empty())
            throw XlsError(
                QStringLiteral("O modelo contém fórmulas noutras folhas que apontam para a folha ativa."));
    }
}

void Workbook::Impl::stream(RecordWriter &out)
{
    quint32 sstRefs = 0;
    for (const Row *r : sheet.rows().rows())
        for (const Cell &c : r->cells)
            sstRefs += c.kind() == Cell::Sst;
    for (const auto &s : otherSheets)
        for (const BiffRecord &r : s)
            sstRefs += r.sid == sid::LabelSst;

    const std::vector<qsizetype> boundSheets = globals.write(out, sstRefs);
    for (size_t i = 0; i < otherSheets.size(); ++i) {
        out.patch32(boundSheets.at(i), quint32(out.offset()));
        if (int(i) == active) {
            SheetWriter(sheet, out).write();
            continue;
        }
        for (const BiffRecord &r : otherSheets[i])
            if (r.sid != sid::Index) // its offsets would be stale; readers do without it
                out.write(r);
    }
    out.finish();
}

// The Workbook stream, written into the container as it is made: a long list's sheet is never
// held whole.
OleContainer::Replacement Workbook::Impl::streamed()
{
    return {QByteArrayLiteral("Workbook"), [this](StreamSink &sink) {
                RecordWriter out(sink);
                stream(out);
            }};
}

// Rows copied past the last one are refused only as the stream reaches what names them. When
// there are such rows, the stream is made once with nowhere to go, so that a refusal comes
// before a byte of the file is written; otherwise every row lies on the sheet and none is refused.
void Workbook::Impl::refuseBeforeWriting()
{
    if (sheet.rows().size() <= RowStore::MaxRows)
        return;
    struct Nowhere : StreamSink {
        void append(const char *, qsizetype) override {}
        void overwrite(qsizetype, const char *, qsizetype) override {}
    } nowhere;
    RecordWriter out(nowhere);
    stream(out);
}

Workbook::Workbook() = default;
Workbook::~Workbook() = default;
Workbook::Workbook(Workbook &&) noexcept = default;
Workbook &Workbook::operator=(Workbook &&) noexcept = default;

void Workbook::open(const QString &path)
{
    QFile f(path);
    if (!f.exists())
        throw XlsError(QStringLiteral("Modelo não encontrado: %1").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw XlsError(QStringLiteral("Modelo ilegível: %1").arg(path));
    openBytes(f.readAll(), path);
}

void Workbook::openBytes(const QByteArray &bytes, const QString &nameForMessages)
{
    close();
    auto impl = std::make_unique<Impl>();
    try {
        impl->container = OleContainer::fromBytes(bytes, nameForMessages);
        OleEntry *book = impl->container.stream("Workbook");
        if (!book) {
            if (impl->container.stream("EncryptedPackage"))
                throw XlsError(QStringLiteral("O modelo está protegido por palavra-passe."));
            throw XlsError(QStringLiteral("O modelo não é um livro Excel 97-2003."));
        }
        impl->load(book->data);
    } catch (const XlsError &e) {
        QString m = e.message();
        if (m.endsWith(QLatin1Char('.')))
            m.chop(1);
        if (!m.contains(nameForMessages))
            m += QStringLiteral(": ") + nameForMessages;
        throw XlsError(m);
    } catch (const std::bad_alloc &) {
        throw XlsError(QStringLiteral("Modelo ilegível: %1").arg(nameForMessages));
    }
    d = std::move(impl);
}

void Workbook::close()
{
    d.reset();
}
bool Workbook::isOpen() const
{
    return d != nullptr;
}

static Workbook::Impl &need(const std::unique_ptr<Workbook::Impl> &d)
{
    if (!d)
        throw XlsError(QStringLiteral("Nenhum livro aberto."));
    return *d;
}

void Workbook::setText(int row, int col, const QString &text)
{
    Impl &w = need(d);
    w.checkCell(row, col);
    Impl::checkText(text);
    Cell &c = w.sheet.cell(row - 1, col - 1);
    c.set(Cell::Sst, w.globals.strings().intern(text));
}

void Workbook::setInteger(int row, int col, qint64 value)
{
    Impl &w = need(d);
    w.checkCell(row, col);
    Cell &c = w.sheet.cell(row - 1, col - 1);
    // RK holds a 30-bit signed integer; anything wider goes as a NUMBER.
    if (value >= -(qint64(1) << 29) && value < (qint64(1) << 29))
        c.set(Cell::Rk, (quint32(qint32(value)) << 2) | 0x2);
    else
        c.setNumber(double(value));
}

QString Workbook::text(int row, int col) const
{
    Impl &w = need(d);
    w.checkCell(row, col);
    const Cell *c = w.sheet.findCell(row - 1, col - 1);
    return c && c->kind() == Cell::Sst ? w.globals.strings().text(c->value()) : QString();
}

// The 0-based position of a row argument; row 0 and below are refused here, before the
// subtraction could overflow.
static int position(int row)
{
    if (row < 1)
        throw XlsError(QStringLiteral("Intervalo de linhas inválido."));
    return row - 1;
}

void Workbook::insertCopies(int first, int last, int dest, int count)
{
    need(d).sheet.insertCopies(position(first), position(last), position(dest), count);
}

void Workbook::deleteRows(int first, int count)
{
    need(d).sheet.deleteRows(position(first), count);
}

CellFormat Workbook::format(int row, int col) const
{
    Impl &w = need(d);
    w.checkCell(row, col);
    return w.globals.formats().format(w.sheet.xfAt(row - 1, col - 1));
}

static void refuseStyle(const FormatTable &formats, quint16 xf)
{
    if (formats.isStyle(xf))
        throw XlsError(QStringLiteral("O formato %1 é um estilo, não um formato de célula.").arg(xf));
}

int Workbook::registerFormat(const CellFormat &format)
{
    FormatTable &formats = need(d).globals.formats();
    refuseStyle(formats, format.xf);
    return formats.registerFormat(format);
}

void Workbook::applyFormat(int row, int col, int formatIndex)
{
    Impl &w = need(d);
    w.checkCell(row, col);
    if (formatIndex < 0 || formatIndex > 0xFFFF || !w.globals.formats().hasXf(quint16(formatIndex)))
        throw XlsError(QStringLiteral("Formato inexistente: %1").arg(formatIndex));
    refuseStyle(w.globals.formats(), quint16(formatIndex));
    w.sheet.cell(row - 1, col - 1).xf = quint16(formatIndex);
}

int Workbook::nearestPaletteIndex(Rgb colour) const
{
    return need(d).globals.formats().nearestPaletteIndex(colour);
}

void Workbook::addComment(int row, int col, const QString &text, const QString &author)
{
    Impl &w = need(d);
    w.checkCell(row, col);
    Impl::checkText(text);
    w.drawing->addComment(row - 1, col - 1, text, author);
}

QByteArray Workbook::toBytes() const
{
    Impl &w = need(d);
    return w.container.toBytes(w.streamed());
}

void Workbook::writeTo(QFileDevice &file) const
{
    Impl &w = need(d);
    w.refuseBeforeWriting(); // everything is refused before a byte is written
    if (!file.isWritable() || !file.flush() || file.handle() < 0)
        throw XlsError(QStringLiteral("Não foi possível gravar o livro: %1").arg(file.fileName()));
    w.container.writeTo(file.handle(), file.fileName(), w.streamed());
}

void Workbook::saveAs(const QString &path) const
{
    QSaveFile f(path); // the file of that name is replaced only at the commit
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly))
        throw XlsError(QStringLiteral("Não foi possível gravar o livro: %1").arg(path));
    writeTo(f);
    if (!f.commit())
        throw XlsError(QStringLiteral("Não foi possível gravar o livro: %1").arg(path));
}

} // namespace xls
