/*
 * Turns the active sheet's records into the Worksheet that edits act on. load walks the records
 * once and tracks BOF/EOF nesting. Top-level records go through readTopLevel, which first refuses
 * records whose rows cannot be moved, then lets readCell absorb cell and ROW records into rows,
 * and keeps everything else as SheetItems with row spans from addSpans. Nested substreams are kept
 * as read, except that chart series ranges get their references found. Placeholders for the cell
 * table and the index are inserted where the writer regenerates them, and m_lastFormula ties a
 * STRING record to the FORMULA just before it.
 */
#include "xls/SheetLoader.h"
#include "xls/ByteIo.h"
#include "xls/SharedStrings.h"
#include "xls/SheetDrawing.h"
#include <cstring>

namespace xls
{
namespace
{

// Throws, and every case of refuseUnmovable relies on it never returning, so that switch needs no
// break after each call.
[[noreturn]] void refuse(const char *what)
{
    throw XlsError(
        QStringLiteral("O modelo contém %1, que não pode ser deslocado.").arg(QString::fromUtf8(what)));
}

void refuseUnmovable(quint16 type)
{
    switch (type) {
    case sid::ShrFmla:
        refuse("uma fórmula partilhada");
    case sid::Array:
        refuse("uma fórmula matricial");
    case sid::Table:
        refuse("uma tabela de dados");
    case sid::AutoFilterInfo:
    case sid::AutoFilter:
        refuse("um filtro automático");
    case sid::DVal:
    case sid::Dv:
        refuse("uma validação de dados");
    case sid::Feat:
        refuse("uma proteção de intervalos");
    case sid::LabelRanges:
        refuse("intervalos de rótulos");
    case sid::CondFmt12:
    case sid::Cf12:
    case sid::CfEx:
        refuse("formatação condicional do Excel 2007");
    default:
        break;
    }
}

// A BIFF8 unicode string at `at`: a 2-byte character count, then a flags byte whose bit 0 selects
// two bytes per character, then the characters; their length is checked before any of them is
// read.
QString readUnicodeString(const QByteArray &d, int at)
{
    const quint16 cch = u16(d, at);
    const bool wide = u8(d, at + 2) & 1;
    requireBytes(d, at + 3, cch * (wide ? 2 : 1));
    QString s;
    for (int i = 0; i < cch; ++i)
        s.append(wide ? QChar(u16(d, at + 3 + 2 * i)) : QChar(u8(d, at + 3 + i)));
    return s;
}

} // namespace

SheetLoader::SheetLoader(Worksheet &sheet, SharedStrings &strings, FormulaRefs::SheetTest isEdited)
    : m_sheet(sheet), m_strings(strings), m_isEdited(std::move(isEdited))
{
    m_resolve = [this](int row) { return m_sheet.rows().at(row); };
}

void SheetLoader::load(const std::vector<BiffRecord> &records)
{
    // The sheet's own BOF raises depth to 1, so its top-level records are read at depth 1, and
    // records of embedded substreams (depth 2 or more) are kept unchanged; the sheet's BOF and EOF
    // themselves take the else branch and stay as items.
    int depth = 0;
    for (const BiffRecord &r : records) {
        if (r.sid == sid::Bof)
            ++depth;
        if (depth <= 1 && r.sid != sid::Bof && r.sid != sid::Eof) {
            readTopLevel(r);
        } else {
            SheetItem item{r};
            // The formula's length is the 2 bytes at offset 6 and the formula starts at 8, where
            // the writer re-encodes it.
            if (r.sid == sid::Brai) { // a chart series' range on this sheet
                item.rgceAt = 8;
                requireBytes(r.data, 8, u16(r.data, 6));
                item.refs = FormulaRefs::find(r.data.mid(8, u16(r.data, 6)), m_resolve, m_isEdited);
            }
            m_sheet.items().push_back(std::move(item));
        }
        if (r.sid == sid::Eof)
            --depth;
    }
    // Throws when the sheet has no DIMENSIONS record.
    ensureCellTable();
    auto &items = m_sheet.items();
    // A template without INDEX gets one right after the sheet's BOF, which is items[0].
    if (std::none_of(items.begin(), items.end(),
                     [](const SheetItem &i) { return i.role == SheetItem::Index; })) {
        SheetItem index;
        index.role = SheetItem::Index;
        items.insert(items.begin() + 1, index);
    }
    SheetDrawing::findAnchors(m_sheet);
    m_sheet.indexMerges();
}

void SheetLoader::readTopLevel(const BiffRecord &r)
{
    // Refusal comes before the cell check, so an unmovable record is never absorbed as a cell.
    refuseUnmovable(r.sid);
    if (readCell(r))
        return;
    // Any record that is not a cell breaks the FORMULA and STRING pairing.
    m_lastFormula = nullptr;
    SheetItem item{r};
    switch (r.sid) {
    case sid::Index:
        item.role = SheetItem::Index;
        break;
    case sid::Dimensions:
        item.role = SheetItem::Dimensions;
        break;
    case sid::DbCell:
        return; // regenerated with the cell table
    // Every MERGEDCELLS record adds its ranges to the sheet's list, but only the first keeps a
    // Merges item; the writer writes all ranges at that one place.
    case sid::MergedCells:
        readMerges(r);
        if (m_hasMerges)
            return;
        m_hasMerges = true;
        item.role = SheetItem::Merges;
        break;
    case sid::HPageBreaks:
        item.role = SheetItem::PageBreaks;
        break;
    default:
        break;
    }
    addSpans(item);
    m_sheet.items().push_back(std::move(item));
}

// The row fields of the records that carry rows, as offsets into their payload.
void SheetLoader::addSpans(SheetItem &item)
{
    const QByteArray &d = item.rec.data;
    // Only the later of the two fields is checked for 2 bytes; it lies past the first, so both
    // fit. A single field (b < 0) resolves the same row as first and last.
    auto span = [&](int a, int b) {
        requireBytes(d, b < 0 ? a : b, 2);
        item.spans.push_back({a, b, m_resolve(u16(d, a)), m_resolve(u16(d, b < 0 ? a : b))});
    };
    switch (item.rec.sid) {
    case sid::HLink:
        span(0, 2);
        break;
    case sid::HLinkTooltip:
        span(2, 4);
        break;
    case sid::Note:
        span(0, -1);
        item.whenGone = SheetItem::Refuse;
        break;
    // The bounding range is at 4 and 6, the range count at 12, and each 8-byte range from 14 has
    // its first and last row first: with two ranges the spans are 14/16 and 22/24.
    case sid::CondFmt: {
        item.whenGone = SheetItem::Refuse;
        span(4, 6);
        const quint16 n = u16(d, 12);
        for (int i = 0; i < n; ++i)
            span(14 + 8 * i, 16 + 8 * i);
        break;
    }
    case sid::HPageBreaks: {
        const quint16 n = u16(d, 0);
        // Each break entry is 6 bytes with its row first; writePageBreaks copies the 4 bytes after
        // the row.
        for (int i = 0; i < n; ++i)
            span(2 + 6 * i, -1);
        break;
    }
    default:
        break;
    }
}

void SheetLoader::readMerges(const BiffRecord &r)
{
    const quint16 n = u16(r.data, 0);
    for (int i = 0; i < n; ++i) {
        // Each range is 8 bytes: first row, last row, first column, last column.
        const int at = 2 + 8 * i;
        requireBytes(r.data, at, 8);
        m_sheet.merges().push_back({m_resolve(u16(r.data, at)), m_resolve(u16(r.data, at + 2)),
                                    u16(r.data, at + 4), u16(r.data, at + 6)});
    }
}

// Runs at most once; the placeholder always goes directly after DIMENSIONS, wherever the cells
// appeared in the stream.
void SheetLoader::ensureCellTable()
{
    if (m_hasCellTable)
        return;
    m_hasCellTable = true;
    auto &items = m_sheet.items();
    auto dims = std::find_if(items.begin(), items.end(),
                             [](const SheetItem &i) { return i.role == SheetItem::Dimensions; });
    if (dims == items.end())
        throw XlsError(QStringLiteral("Ficheiro danificado: folha sem dimensões."));
    SheetItem table;
    table.role = SheetItem::CellTable;
    items.insert(dims + 1, table);
}

Cell &SheetLoader::cellAt(const QByteArray &d)
{
    // Every cell record starts with row, column and XF index; the XF is stored into the cell here.
    requireBytes(d, 0, 6);
    Cell &c = m_sheet.cell(u16(d, 0), u16(d, 2));
    c.xf = u16(d, 4);
    return c;
}

bool SheetLoader::readCell(const BiffRecord &r)
{
    const QByteArray &d = r.data;
    switch (r.sid) {
    case sid::Row: {
        requireBytes(d, 0, 16);
        Row *row = m_sheet.rows().at(u16(d, 0));
        // The 16 payload bytes are kept whole; the writer rewrites the row number and the column
        // extent and keeps the rest.
        row->hasRecord = true;
        std::memcpy(row->record.data(), d.constData(), 16);
        break;
    }
    case sid::Blank:
        cellAt(d).set(Cell::Blank, 0);
        break;
    case sid::Rk:
        cellAt(d).set(Cell::Rk, u32(d, 6));
        break;
    case sid::LabelSst:
        cellAt(d).set(Cell::Sst, u32(d, 6));
        break;
    case sid::BoolErr:
        cellAt(d).set(Cell::BoolErr, u16(d, 6));
        break;
    case sid::Number: {
        Cell &c = cellAt(d);
        requireBytes(d, 6, 8);
        double number;
        std::memcpy(&number, d.constData() + 6, 8);
        c.setNumber(number);
        break;
    }
    case sid::Label: { // written back as a shared string
        const QString text = readUnicodeString(d, 6);
        cellAt(d).set(Cell::Sst, m_strings.intern(text));
        break;
    }
    case sid::MulBlank:
    case sid::MulRk: {
        const bool rk = r.sid == sid::MulRk;
        const int step = rk ? 6 : 2;
        const quint16 row = u16(d, 0), firstCol = u16(d, 2);
        // Six bytes are the row, the first column and the trailing last column; the rest is one
        // entry per cell, an XF for MULBLANK (2 bytes) or an XF and an RK value for MULRK (6
        // bytes). A MULRK of 3 cells has 24 bytes: (24 - 6) / 6 = 3.
        const int n = (int(d.size()) - 6) / step;
        for (int i = 0; i < n; ++i) {
            Cell &c = m_sheet.cell(row, firstCol + i);
            c.xf = u16(d, 4 + step * i);
            c.set(rk ? Cell::Rk : Cell::Blank, rk ? u32(d, 6 + step * i) : 0);
        }
        break;
    }
    // readFormula does its own bookkeeping, so it returns before the reset below.
    case sid::Formula:
        readFormula(r);
        return true;
    case sid::String:
        // The cached text goes only to the formula read just before, and at most once.
        if (m_lastFormula)
            m_lastFormula->cachedString = d;
        m_lastFormula = nullptr;
        return true;
    default:
        return false;
    }
    // Any other cell record ends the pairing, and shows that the sheet needs a cell table.
    m_lastFormula = nullptr;
    ensureCellTable();
    return true;
}

void SheetLoader::readFormula(const BiffRecord &r)
{
    const QByteArray &d = r.data;
    requireBytes(d, 0, 22);
    // Bit 0x0008 of the flags at offset 14 marks a shared formula, refused like SHRFMLA.
    if (u16(d, 14) & 0x0008)
        refuse("uma fórmula partilhada");
    const quint16 cce = u16(d, 20);
    requireBytes(d, 22, cce);
    auto f = std::make_unique<FormulaCell>();
    // The 14 bytes after the cell header are the cached result, the flags and the 4 bytes after
    // them; cce at 20 is not kept, since the writer takes the length from the re-encoded rgce.
    f->fixed = d.mid(6, 14);
    f->rgce = d.mid(22, cce);
    // Everything past rgce is kept as rgcb.
    f->rgcb = d.mid(22 + cce);
    f->refs = FormulaRefs::find(f->rgce, m_resolve, m_isEdited);
    // The raw pointer is taken before ownership moves into the cell.
    m_lastFormula = f.get();
    cellAt(d).setFormula(std::move(f));
    ensureCellTable();
}

} // namespace xls
