/*
 * Writes the edited sheet's substream from its items in their order. write first gathers the
 * non-empty rows into m_used; then each item is either copied with its row fields rewritten from
 * the rows' current positions or, for a placeholder role, regenerated: INDEX, DIMENSIONS, the cell
 * table in blocks of 32 rows each closed by a DBCELL, merges and page breaks. INDEX goes out as
 * zeros first, since its DBCELL and DEFCOLWIDTH offsets are known only once later records are out;
 * patchIndex fills it in and so must run after every item.
 */
#include "xls/SheetWriter.h"
#include "xls/ByteIo.h"
#include <cstring>

namespace xls
{
namespace
{

constexpr int BlockRows = 32;
constexpr int MergesPerRecord = 1026;

// A row at position 65536 or beyond aborts the write; positions pass the sheet's end when rows are
// copied beyond it.
quint16 rowNumber(const Row *r)
{
    if (r->pos > 0xFFFF)
        throw XlsError(QStringLiteral("O livro excede 65536 linhas."));
    return quint16(r->pos);
}

// A shape's bottom row: one pushed past the last row is cut there, the shape ends with the sheet.
quint16 shapeBottom(const Row *r)
{
    return quint16(qMin(r->pos, 0xFFFF));
}

// The cell's record starts over in `d`, whose room is kept: a long list's sheet writes hundreds of
// thousands of cell records, and a buffer of their own for each was a good part of the save.
void cellHead(QByteArray &d, const Row &row, const Cell &c)
{
    d.resize(0);
    append16(d, rowNumber(&row));
    append16(d, c.col);
    append16(d, c.xf);
}

} // namespace

quint32 SheetWriter::write()
{
    for (const Row *r : m_sheet.rows().rows())
        if (!r->isEmpty())
            m_used.push_back(r);
    // m_used is in row order, so checking its last row refuses an overlong sheet before any item
    // is written.
    if (!m_used.empty())
        rowNumber(m_used.back());
    for (const SheetItem &item : m_sheet.items())
        if (!item.dropped)
            writeItem(item);
    patchIndex();
    return m_sstRefs;
}

void SheetWriter::writeItem(const SheetItem &item)
{
    switch (item.role) {
    case SheetItem::Index:
        writeIndex();
        return;
    case SheetItem::Dimensions:
        writeDimensions();
        return;
    case SheetItem::CellTable:
        writeCellTable();
        return;
    case SheetItem::Merges:
        writeMerges();
        return;
    case SheetItem::PageBreaks:
        writePageBreaks(item);
        return;
    case SheetItem::Plain:
        break;
    }
    // Its stream offset goes into INDEX.
    if (item.rec.sid == sid::DefColWidth)
        m_defColWidthAt = m_out.offset();
    QByteArray d = item.rec.data;
    for (const Span &s : item.spans) {
        // A topless span has only its bottom, at offFirst, and that is cut rather than refused.
        if (s.topless()) {
            put16(d, s.offFirst, shapeBottom(s.first));
            continue;
        }
        put16(d, s.offFirst, rowNumber(s.first));
        if (s.offLast >= 0)
            put16(d, s.offLast, s.shape ? shapeBottom(s.last) : rowNumber(s.last));
    }
    // Only the bytes from rgceAt on are re-encoded; those before it are kept as they are.
    if (item.rgceAt >= 0) {
        QByteArray rgce = d.mid(item.rgceAt);
        FormulaRefs::encode(rgce, item.refs);
        d = d.left(item.rgceAt) + rgce;
    }
    m_out.write(item.rec.sid, d);
}

void SheetWriter::writeIndex()
{
    // Counts the 32-row blocks that hold a used row; rows are in order, so a block counts when its
    // number differs from the previous row's. Rows at positions 0, 5, 40 and 70 fall in blocks 0,
    // 0, 1 and 2: three blocks, a payload of 16 + 4 * 3 = 28 bytes. writeCellTable groups rows the
    // same way, and patchIndex fills one slot per DBCELL.
    const size_t blocks =
        m_used.empty()
            ? 0
            : size_t(std::count_if(m_used.begin(), m_used.end(), [&, last = -1](const Row *r) mutable {
                  const int b = r->pos / BlockRows;
                  const bool fresh = b != last;
                  last = b;
                  return fresh;
              }));
    m_indexAt = m_out.offset();
    m_out.write(sid::Index, QByteArray(16 + 4 * int(blocks), '\0'));
}

void SheetWriter::writeDimensions()
{
    // Rows with a ROW record but no cells do not widen the range; a row's cells are taken as
    // ordered by column, so front and back give its extent.
    int firstRow = -1, lastRow = -1, firstCol = 0x7FFF, lastCol = -1;
    for (const Row *r : m_used) {
        if (r->cells.empty())
            continue;
        if (firstRow < 0)
            firstRow = r->pos;
        lastRow = r->pos;
        firstCol = qMin<int>(firstCol, r->cells.front().col);
        lastCol = qMax<int>(lastCol, r->cells.back().col);
    }
    QByteArray d;
    // Last row and last column are stored one past the end; a sheet without cells writes all
    // zeros.
    append32(d, firstRow < 0 ? 0 : quint32(firstRow));
    append32(d, firstRow < 0 ? 0 : quint32(lastRow + 1));
    append16(d, firstRow < 0 ? 0 : quint16(firstCol));
    append16(d, firstRow < 0 ? 0 : quint16(lastCol + 1));
    append16(d, 0);
    m_out.write(sid::Dimensions, d);
}

void SheetWriter::writeCellTable()
{
    std::vector<const Row *> block;
    for (const Row *r : m_used) {
        // A block ends when a row falls in another 32-row band than the block's first row, so it
        // holds at most 32 rows, not necessarily consecutive.
        if (!block.empty() && r->pos / BlockRows != block.front()->pos / BlockRows) {
            writeBlock(block);
            block.clear();
        }
        block.push_back(r);
    }
    if (!block.empty())
        writeBlock(block);
}

// A block: the ROW records of up to 32 rows, their cells, then a DBCELL that points back.
void SheetWriter::writeBlock(const std::vector<const Row *> &block)
{
    const qsizetype firstRowAt = m_out.offset();
    for (const Row *r : block) {
        QByteArray d(16, '\0');
        // A row read from the template keeps its other payload bytes; a row without a record gets
        // fixed values at offsets 6, 12 and 14.
        if (r->hasRecord)
            std::memcpy(d.data(), r->record.data(), 16);
        else {
            put16(d, 6, 0x00FF);
            put16(d, 12, 0x0100);
            put16(d, 14, 0x000F);
        }
        put16(d, 0, rowNumber(r));
        put16(d, 2, r->cells.empty() ? 0 : r->cells.front().col);
        put16(d, 4, r->cells.empty() ? 0 : quint16(r->cells.back().col + 1));
        m_out.write(sid::Row, d);
    }
    QByteArray db;
    append32(db, 0);
    // Each row's 2-byte DBCELL entry is the distance to its first cell record: for the first row
    // from the end of the first ROW record (4-byte header plus 16 bytes), for the others from the
    // previous row that had cells. With two ROW records from offset 1000, cells start at 1040 and
    // the first entry is 20; if they take 30 bytes, the next entry is 30. A row without cells gets
    // 0 and leaves `previous` as it is.
    qsizetype previous = firstRowAt + 20; // the end of the first ROW record
    for (const Row *r : block) {
        const qsizetype at = m_out.offset();
        writeCells(*r);
        append16(db, r->cells.empty() ? 0 : quint16(at - previous));
        if (!r->cells.empty())
            previous = at;
    }
    // The DBCELL's offset goes into INDEX, and its first field is the distance back to the block's
    // first ROW record.
    m_dbCells.push_back(m_out.offset());
    put32(db, 0, quint32(m_out.offset() - firstRowAt));
    m_out.write(sid::DbCell, db);
}

void SheetWriter::writeCells(const Row &row)
{
    QByteArray d;
    d.reserve(32);
    for (const Cell &c : row.cells) {
        cellHead(d, row, c);
        switch (c.kind()) {
        case Cell::Blank:
            m_out.write(sid::Blank, d);
            break;
        case Cell::Rk:
            append32(d, c.value());
            m_out.write(sid::Rk, d);
            break;
        case Cell::Sst:
            append32(d, c.value());
            m_out.write(sid::LabelSst, d);
            ++m_sstRefs;
            break;
        case Cell::BoolErr:
            append16(d, quint16(c.value()));
            m_out.write(sid::BoolErr, d);
            break;
        case Cell::Number: {
            const double number = c.number();
            d.append(reinterpret_cast<const char *>(&number), 8);
            m_out.write(sid::Number, d);
            break;
        }
        case Cell::Formula: {
            const FormulaCell &f = *c.formula();
            QByteArray fixed = f.fixed;
            // The cached result may be stale after the rows moved: ask for recalculation.
            put16(fixed, 8, u16(fixed, 8) | 0x0001);
            QByteArray rgce = f.rgce;
            FormulaRefs::encode(rgce, f.refs);
            d.append(fixed);
            // The length comes from the re-encoded rgce, which can differ from the cce read from
            // the template.
            append16(d, quint16(rgce.size()));
            d.append(rgce);
            d.append(f.rgcb);
            m_out.write(sid::Formula, d);
            // STRING follows its FORMULA directly, the pairing the loader expects.
            if (!f.cachedString.isNull())
                m_out.write(sid::String, f.cachedString);
            break;
        }
        }
    }
}

void SheetWriter::writeMerges()
{
    const auto &merges = m_sheet.merges();
    // At most 1026 ranges per record, a payload of 2 + 1026 * 8 = 8210 bytes: 2000 merges go out
    // as 1026 and 974. With no merges nothing is written.
    for (size_t at = 0; at < merges.size(); at += MergesPerRecord) {
        const size_t n = qMin<size_t>(MergesPerRecord, merges.size() - at);
        QByteArray d;
        append16(d, quint16(n));
        for (size_t i = at; i < at + n; ++i) {
            append16(d, rowNumber(merges[i].first));
            append16(d, rowNumber(merges[i].last));
            append16(d, merges[i].firstCol);
            append16(d, merges[i].lastCol);
        }
        m_out.write(sid::MergedCells, d);
    }
}

void SheetWriter::writePageBreaks(const SheetItem &item)
{
    // A page-break item without breaks writes no record.
    if (item.spans.empty())
        return;
    QByteArray d;
    append16(d, quint16(item.spans.size()));
    for (const Span &s : item.spans) {
        append16(d, rowNumber(s.first));
        // The 4 bytes after each break's row are copied from the template payload.
        d.append(item.rec.data.mid(s.offFirst + 2, 4));
    }
    m_out.write(sid::HPageBreaks, d);
}

void SheetWriter::patchIndex()
{
    // No INDEX was written when its item was dropped.
    if (m_indexAt < 0)
        return;
    // Everything after the reserved field at once: the sheet's first rows may be on disk already.
    QByteArray d;
    // The last row is stored one past the end; m_defColWidthAt stays 0 when no DEFCOLWIDTH was
    // written.
    append32(d, m_used.empty() ? 0 : quint32(m_used.front()->pos));
    append32(d, m_used.empty() ? 0 : quint32(m_used.back()->pos + 1));
    append32(d, quint32(m_defColWidthAt));
    for (qsizetype dbCell : m_dbCells)
        append32(d, quint32(dbCell));
    // The patch starts 8 bytes past the record's start, after the 4-byte header and the 4 reserved
    // bytes.
    m_out.patch(m_indexAt + 8, d);
}

} // namespace xls
