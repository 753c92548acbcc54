#pragma once
// Walks the drawing (escher) records of a sheet. A sheet's drawing is one tree whose bytes are
// spread over several MSODRAWING records, so the walk runs over their payloads joined, and
// every position found is mapped back to (item, offset) for patching in place.
#include "xls/SheetItem.h"
#include <functional>

namespace xls
{

struct EscherPlace {
    size_t item = 0; // index into the sheet's items
    int offset = 0;  // offset of the escher record header in that item's payload
};

class EscherWalker
{
public:
    struct Visit {
        quint16 type;
        quint16 instance;
        quint32 length;
        EscherPlace place;
        int depth;
        qsizetype joinedOffset;
    };

    explicit EscherWalker(const std::vector<SheetItem> &items);
    // Calls back for every escher record, containers before their children.
    void walk(const std::function<void(const Visit &)> &visit) const;
    const QByteArray &joined() const { return m_joined; }
    EscherPlace placeOf(qsizetype joinedOffset) const;

private:
    void walkRange(qsizetype from, qsizetype to, int depth,
                   const std::function<void(const Visit &)> &visit) const;
    QByteArray m_joined;
    std::vector<std::pair<qsizetype, size_t>> m_starts; // joined offset -> item
};

} // namespace xls
