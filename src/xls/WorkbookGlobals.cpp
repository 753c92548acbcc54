/*
 * Reads the workbook globals records once and writes them back in their original order at save.
 * While reading, it notes where the sheet list, the last FONT and XF, the shared strings and the
 * drawing group sit. read must come first: attachNames and write use the positions it keeps.
 * attachNames hands the edited sheet pointers into m_names, so the sheet's row edits reach the
 * NAME records that writeRecord rebuilds. New fonts and XFs, and a string table or drawing group
 * the template lacked, are spliced in at fixed points of that order.
 */
#include "xls/WorkbookGlobals.h"
#include "xls/ByteIo.h"
#include "xls/RecordWriter.h"

namespace xls
{
namespace
{

constexpr quint16 Window1 = 0x003D, SupBook = 0x01AE;

// The record's data followed by every CONTINUE right after it, so a payload split over several
// records reads as one.
QByteArray joinContinues(const std::vector<BiffRecord> &records, size_t at)
{
    QByteArray data = records[at].data;
    for (size_t i = at + 1; i < records.size() && records[i].sid == sid::Continue; ++i)
        data += records[i].data;
    return data;
}

} // namespace

void WorkbookGlobals::read(std::vector<BiffRecord> records)
{
    m_records = std::move(records);
    for (size_t i = 0; i < m_records.size(); ++i) {
        const BiffRecord &r = m_records[i];
        switch (r.sid) {
        case sid::FilePass:
            throw XlsError(QStringLiteral("O modelo está protegido por palavra-passe."));
        case sid::BoundSheet:
            requireBytes(r.data, 0, 8);
            m_boundSheets.push_back(i);
            break;
        case sid::Font:
            m_lastFont = i;
            break;
        case sid::Xf:
            m_lastXf = i;
            break;
        case Window1:
            m_activeSheet = u16(r.data, 10);
            break;
        case sid::Sst:
            m_sstAt = i;
            m_strings.read(m_records, i);
            break;
        case sid::MsoDrawingGroup:
            m_drawingGroupAt = i;
            m_drawingGroup.read(joinContinues(m_records, i));
            break;
        case SupBook:
            // One flag per SUPBOOK in file order, so an XTI's book index selects its flag; only a
            // 4-byte record with 0x0401 in its second field is flagged.
            m_internalBook.push_back(r.data.size() == 4 && u16(r.data, 2) == 0x0401);
            break;
        case sid::ExternSheet:
            readExternSheet(r);
            break;
        default:
            break;
        }
    }
    m_formats.read(m_records);
    if (m_boundSheets.empty())
        throw XlsError(QStringLiteral("Ficheiro danificado: o livro não tem folhas."));
    if (m_activeSheet >= int(m_boundSheets.size()))
        m_activeSheet = 0;
}

void WorkbookGlobals::readExternSheet(const BiffRecord &r)
{
    const quint16 n = u16(r.data, 0);
    for (int i = 0; i < n; ++i)
        m_xtis.push_back({u16(r.data, 2 + 6 * i), u16(r.data, 4 + 6 * i), u16(r.data, 6 + 6 * i)});
}

bool WorkbookGlobals::refersToSheet(quint16 ixti, int sheet) const
{
    if (ixti >= m_xtis.size())
        return false;
    const Xti &x = m_xtis[ixti];
    const bool internal = x.book < m_internalBook.size() && m_internalBook[x.book];
    return internal && x.first <= sheet && sheet <= x.last && x.first != 0xFFFF;
}

void WorkbookGlobals::attachNames(Worksheet &sheet, int sheetIndex)
{
    auto resolve = [&sheet](int row) { return sheet.rows().at(row); };
    auto onSheet = [this, sheetIndex](quint16 ixti) { return refersToSheet(ixti, sheetIndex); };
    for (size_t i = 0; i < m_records.size(); ++i) {
        const BiffRecord &r = m_records[i];
        if (r.sid != sid::Name)
            continue;
        const int cch = u8(r.data, 3);
        const quint16 cce = u16(r.data, 4);
        // The formula starts after the 15 fixed bytes and the name, which takes 2 bytes a
        // character when bit 0 of byte 14 is set: cch 5 gives 25, otherwise 20.
        const int at = 15 + cch * ((u8(r.data, 14) & 1) ? 2 : 1);
        requireBytes(r.data, at, cce);
        NameRefs n{i, at, r.data.mid(at, cce), {}};
        n.refs = FormulaRefs::find(n.rgce, resolve, onSheet);
        m_names.push_back(std::move(n));
    }
    // Pointers are handed to the sheet only once every name is in, since push_back may move
    // m_names; it must not grow after this.
    for (NameRefs &n : m_names)
        if (!n.refs.empty())
            sheet.addExternalRefs({&n.rgce, &n.refs});
}

std::vector<qsizetype> WorkbookGlobals::write(RecordWriter &out, quint32 sstRefs) const
{
    std::vector<qsizetype> sheetOffsets;
    const bool newXfs = !m_formats.newXfs().empty();
    for (size_t i = 0; i < m_records.size(); ++i) {
        const quint16 type = m_records[i].sid;
        // A continued record is written whole by its owner.
        const bool owned =
            i > 0 && type == sid::Continue &&
            (m_records[i - 1].sid == sid::Continue || i - 1 == m_sstAt || i - 1 == m_drawingGroupAt);
        if (owned || type == sid::ExtSst || ((type == sid::XfCrc || type == sid::XfExt) && newXfs))
            continue;
        // A template without an SST gets one just before EOF once strings exist; a drawing group
        // that is also new then follows it.
        if (type == sid::Eof && m_sstAt == SIZE_MAX && m_strings.size() > 0)
            m_strings.write(out, sstRefs);
        // A drawing group the template lacked goes ahead of the SST, or ahead of EOF when there is
        // no SST.
        if ((type == sid::Sst || (type == sid::Eof && m_sstAt == SIZE_MAX)) && m_drawingGroupAt == SIZE_MAX &&
            m_drawingGroup.exists())
            out.write(sid::MsoDrawingGroup, m_drawingGroup.payload());
        if (type == sid::BoundSheet)
            sheetOffsets.push_back(out.offset() + 4);
        if (type == sid::Sst)
            m_strings.write(out, sstRefs);
        else if (type == sid::MsoDrawingGroup)
            out.write(type, m_drawingGroup.payload());
        else
            writeRecord(out, i);
        writeFormats(out, i);
    }
    return sheetOffsets;
}

void WorkbookGlobals::writeRecord(RecordWriter &out, size_t i) const
{
    // A NAME holding references to the sheet is rebuilt around its re-encoded formula, with the
    // bytes before and after it taken from the template.
    for (const NameRefs &n : m_names)
        if (n.record == i) {
            QByteArray rgce = n.rgce; // rows encoded now; a deleted target is already #REF!
            FormulaRefs::encode(rgce, n.refs);
            const QByteArray &d = m_records[i].data;
            out.write(sid::Name, d.left(n.rgceAt) + rgce + d.mid(n.rgceAt + rgce.size()));
            return;
        }
    out.write(m_records[i]);
}

// New fonts go after the template's last FONT, new XFs after its last XF.
void WorkbookGlobals::writeFormats(RecordWriter &out, size_t i) const
{
    if (i == m_lastFont)
        for (const QByteArray &f : m_formats.newFonts())
            out.write(sid::Font, f);
    if (i == m_lastXf)
        for (const QByteArray &x : m_formats.newXfs())
            out.write(sid::Xf, x);
}

} // namespace xls
