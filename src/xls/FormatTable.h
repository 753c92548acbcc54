#pragma once
// Fonts, cell formats (XF) and the palette of the workbook globals. New formats are appended
// after the template's own FONT and XF records, so that every existing index stays valid, and
// a format asked for twice is registered once.
#include "xls/BiffRecord.h"
#include "xls/CellFormat.h"
#include <QHash>
#include <array>
#include <vector>

namespace xls
{

class FormatTable
{
public:
    void read(const std::vector<BiffRecord> &globals);
    CellFormat format(quint16 xf) const;
    quint16 registerFormat(const CellFormat &f);
    quint16 nearestPaletteIndex(Rgb colour) const;
    bool hasXf(quint16 xf) const { return xf < m_xfs.size(); }
    // A style XF (Normal, Comma, ...: 0..14 in every workbook, and any other with the style
    // bit) describes a style, not a cell.
    bool isStyle(quint16 xf) const;

    int originalFontCount() const { return m_firstNewFont; }
    int originalXfCount() const { return m_firstNewXf; }
    // The FONT and XF payloads appended since the template was read.
    std::vector<QByteArray> newFonts() const;
    std::vector<QByteArray> newXfs() const;

private:
    const QByteArray &fontOf(quint16 xf) const;
    quint16 addFont(const QByteArray &font);

    std::vector<QByteArray> m_fonts; // by record number
    std::vector<QByteArray> m_xfs;
    std::array<quint32, 56> m_palette{}; // icv 8..63 as 0xRRGGBB
    QHash<QByteArray, quint16> m_fontIndex;
    QHash<QByteArray, quint16> m_xfIndex;
    int m_firstNewFont = 0;
    int m_firstNewXf = 0;
};

} // namespace xls
