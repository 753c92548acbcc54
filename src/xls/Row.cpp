#include "xls/Row.h"
#include <algorithm>

namespace xls
{

Cell *Row::find(quint16 col)
{
    auto it =
        std::lower_bound(cells.begin(), cells.end(), col, [](const Cell &c, quint16 v) { return c.col < v; });
    return it != cells.end() && it->col == col ? &*it : nullptr;
}

Cell &Row::ensure(quint16 col, quint16 defaultXf)
{
    auto it =
        std::lower_bound(cells.begin(), cells.end(), col, [](const Cell &c, quint16 v) { return c.col < v; });
    if (it != cells.end() && it->col == col)
        return *it;
    Cell c;
    c.col = col;
    c.xf = defaultXf;
    return *cells.insert(it, c);
}

quint16 Row::defaultXf() const
{
    // ROW flags: fGhostDirty (bit 7 of byte 12) says ixfe (low 12 bits of bytes 14..15) applies.
    if (hasRecord && (record[12] & 0x80))
        return quint16((record[14] | (record[15] << 8)) & 0x0FFF);
    return 15;
}

} // namespace xls
