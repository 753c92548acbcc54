/*
 * Reads the FONT, XF and PALETTE records of the workbook globals and gives callers a cell's format
 * or an XF index for a wanted one. read fills the tables and must run first. registerFormat
 * derives a font from a base XF's font, then copies the base XF to point at it, both deduplicated
 * through hashes keyed on the whole payload.
 */
#include "xls/FormatTable.h"
#include "xls/ByteIo.h"

namespace xls
{
namespace
{

// The colours of icv 8..63 when the workbook has no PALETTE record.
constexpr std::array<quint32, 56> DefaultPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

constexpr int FontColour = 4, FontWeight = 6, FontFlags = 2, FontUnderline = 10;
constexpr quint16 ItalicBit = 0x0002, StrikeBit = 0x0008;
// In an XF payload, byte 9 holds the used-attribute flags and the 16-bit field at offset 4 holds
// the style bit.
constexpr int XfUsedAttributes = 9;
constexpr quint16 XfStyleBit = 0x0004;
constexpr quint8 UsedFont = 0x08;
// addFont and registerFormat throw once the tables reach these sizes.
constexpr int MaxFonts = 510, MaxXfs = 4050;

// Font numbers skip 4: records 0..3 are fonts 0..3, record n >= 4 is font n + 1.
quint16 fontNumber(size_t record)
{
    // Example: record 4 is font 5, and fontRecord(5) gives record 4 again.
    return quint16(record < 4 ? record : record + 1);
}
size_t fontRecord(quint16 number)
{
    return number < 4 ? number : size_t(number) - 1;
}

} // namespace

void FormatTable::read(const std::vector<BiffRecord> &globals)
{
    // The palette starts from the defaults, and each PALETTE record overwrites its leading
    // entries.
    m_palette = DefaultPalette;
    for (const BiffRecord &r : globals) {
        if (r.sid == sid::Font) {
            requireBytes(r.data, 0, 14);
            // QHash::insert replaces, so when two FONT payloads are equal the index keeps the
            // later number.
            m_fontIndex.insert(r.data, fontNumber(m_fonts.size()));
            m_fonts.push_back(r.data);
        } else if (r.sid == sid::Xf) {
            requireBytes(r.data, 0, 20);
            m_xfIndex.insert(r.data, quint16(m_xfs.size()));
            m_xfs.push_back(r.data);
        } else if (r.sid == sid::Palette) {
            // At most 56 colours are taken; each entry is 4 bytes after the 2-byte count: red,
            // green, blue and one byte left unread.
            const quint16 n = qMin<quint16>(56, u16(r.data, 0));
            for (quint16 i = 0; i < n; ++i)
                m_palette[i] = (quint32(u8(r.data, 2 + 4 * i)) << 16) |
                               (quint32(u8(r.data, 3 + 4 * i)) << 8) | u8(r.data, 4 + 4 * i);
        }
    }
    // XF 15 is the fallback of format and registerFormat, so fewer than 16 XFs are refused.
    if (m_fonts.empty() || m_xfs.size() < 16)
        throw XlsError(QStringLiteral("Ficheiro danificado: faltam os formatos do livro."));
    m_firstNewFont = int(m_fonts.size());
    m_firstNewXf = int(m_xfs.size());
}

bool FormatTable::isStyle(quint16 xf) const
{
    return hasXf(xf) && (u16(m_xfs[xf], 4) & XfStyleBit);
}

const QByteArray &FormatTable::fontOf(quint16 xf) const
{
    // A font number pointing past the records falls back to record 0; an XF index out of range
    // makes at() throw.
    const size_t rec = fontRecord(u16(m_xfs.at(xf), 0));
    return m_fonts.at(rec < m_fonts.size() ? rec : 0);
}

CellFormat FormatTable::format(quint16 xf) const
{
    if (xf >= m_xfs.size())
        xf = 15;
    const QByteArray &font = fontOf(xf);
    CellFormat f;
    f.xf = xf;
    f.colour = u16(font, FontColour);
    f.bold = u16(font, FontWeight) >= 700;
    f.italic = u16(font, FontFlags) & ItalicBit;
    f.strikeOut = u16(font, FontFlags) & StrikeBit;
    f.underline = u8(font, FontUnderline) != 0;
    return f;
}

quint16 FormatTable::addFont(const QByteArray &font)
{
    auto it = m_fontIndex.constFind(font);
    if (it != m_fontIndex.constEnd())
        return *it;
    if (m_fonts.size() >= MaxFonts)
        throw XlsError(QStringLiteral("O livro tem demasiados tipos de letra."));
    const quint16 number = fontNumber(m_fonts.size());
    m_fonts.push_back(font);
    m_fontIndex.insert(font, number);
    return number;
}

quint16 FormatTable::registerFormat(const CellFormat &f)
{
    const quint16 base = f.xf < m_xfs.size() ? f.xf : 15;
    QByteArray font = fontOf(base);
    put16(font, FontColour, f.colour);
    put16(font, FontWeight, f.bold ? 700 : 400);
    quint16 flags = u16(font, FontFlags) & ~(ItalicBit | StrikeBit);
    put16(font, FontFlags, flags | (f.italic ? ItalicBit : 0) | (f.strikeOut ? StrikeBit : 0));
    // An underline already set keeps its style; only a font without one gets style 1.
    if (!f.underline)
        font[FontUnderline] = 0;
    else if (font[FontUnderline] == 0)
        font[FontUnderline] = 1;
    // When nothing changed the base XF is returned, so an unchanged format adds no record.
    if (font == fontOf(base))
        return base;

    QByteArray xf = m_xfs[base];
    put16(xf, 0, addFont(font));
    // A cell XF uses its own font only when it says so.
    if (!(u16(xf, 4) & XfStyleBit))
        xf[XfUsedAttributes] = char(quint8(xf[XfUsedAttributes]) | UsedFont);
    // Equal XF payloads share one index, so asking twice for the same format appends once.
    auto it = m_xfIndex.constFind(xf);
    if (it != m_xfIndex.constEnd())
        return *it;
    if (m_xfs.size() >= MaxXfs)
        throw XlsError(QStringLiteral("O livro tem demasiados formatos de célula."));
    const quint16 index = quint16(m_xfs.size());
    m_xfs.push_back(xf);
    m_xfIndex.insert(xf, index);
    return index;
}

quint16 FormatTable::nearestPaletteIndex(Rgb c) const
{
    quint16 best = 8;
    // -1 marks no candidate yet, so the first entry is always taken; an exact match at entry 3
    // returns icv 11.
    qint64 bestDistance = -1;
    for (int i = 0; i < 56; ++i) {
        const qint64 dr = qint64((m_palette[i] >> 16) & 0xFF) - c.red;
        const qint64 dg = qint64((m_palette[i] >> 8) & 0xFF) - c.green;
        const qint64 db = qint64(m_palette[i] & 0xFF) - c.blue;
        const qint64 d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) { // ties keep the lowest index
            bestDistance = d;
            best = quint16(8 + i);
        }
    }
    return best;
}

std::vector<QByteArray> FormatTable::newFonts() const
{
    return {m_fonts.begin() + m_firstNewFont, m_fonts.end()};
}

std::vector<QByteArray> FormatTable::newXfs() const
{
    return {m_xfs.begin() + m_firstNewXf, m_xfs.end()};
}

} // namespace xls
