/*
 * Joins the payloads of a sheet's MSODRAWING records and walks the escher records in them depth
 * first, mapping each header back to its item. The constructor fills the joined buffer and a table
 * of piece starts in ascending order, which placeOf searches, and walkRange recurses into
 * containers.
 */
#include "xls/EscherWalker.h"
#include "xls/ByteIo.h"
#include <algorithm>

namespace xls
{

EscherWalker::EscherWalker(const std::vector<SheetItem> &items)
{
    int depth = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const quint16 type = items[i].rec.sid;
        if (type == sid::Bof)
            ++depth;
        if (type == sid::Eof)
            --depth;
        // Only records outside any nested BOF..EOF substream and not dropped are joined.
        if (type == sid::MsoDrawing && depth <= 1 && !items[i].dropped) {
            m_starts.emplace_back(m_joined.size(), i);
            m_joined.append(items[i].rec.data);
        }
    }
}

EscherPlace EscherWalker::placeOf(qsizetype joinedOffset) const
{
    // The last piece starting at or before the offset holds it: pieces at 0 and 100 map offset 130
    // to 30 bytes into the second.
    auto it = std::upper_bound(m_starts.begin(), m_starts.end(), joinedOffset,
                               [](qsizetype v, const auto &s) { return v < s.first; });
    if (it == m_starts.begin())
        throw XlsError(QStringLiteral("Ficheiro danificado: desenho ilegível."));
    --it;
    return {it->second, int(joinedOffset - it->first)};
}

void EscherWalker::walk(const std::function<void(const Visit &)> &visit) const
{
    walkRange(0, m_joined.size(), 0, visit);
}

void EscherWalker::walkRange(qsizetype from, qsizetype to, int depth,
                             const std::function<void(const Visit &)> &visit) const
{
    if (depth > 16)
        throw XlsError(QStringLiteral("Ficheiro danificado: desenho ilegível."));
    qsizetype at = from;
    while (at + 8 <= to) {
        const quint16 verInst = u16(m_joined, at);
        const quint16 type = u16(m_joined, at + 2);
        const quint32 length = u32(m_joined, at + 4);
        // A child must fit inside its parent's range; trailing bytes shorter than a header go
        // unvisited.
        if (qsizetype(length) > to - at - 8)
            throw XlsError(QStringLiteral("Ficheiro danificado: desenho ilegível."));
        visit({type, quint16(verInst >> 4), length, placeOf(at), depth, at});
        if ((verInst & 0x0F) == 0x0F)
            walkRange(at + 8, at + 8 + length, depth + 1, visit);
        at += 8 + length;
    }
}

} // namespace xls
