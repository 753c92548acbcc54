#pragma once
// One record of the edited sheet as it will be written back: its payload, the row fields in
// it (each held as a row handle), or the role of a placeholder that the writer regenerates.
#include "xls/BiffRecord.h"
#include "xls/Row.h"
#include <vector>

namespace xls
{

// A 2-byte row field (or a pair of them: first and last row of a range) inside a payload.
struct Span {
    int offFirst = 0;
    int offLast = -1; // -1: a single row field
    Row *first = nullptr;
    Row *last = nullptr;
    // A shape's anchor: a bottom row pushed past the sheet's last row is cut there at save.
    // Gnumeric writes the top of a comment box on row 1 as row "-1", kept as it is: that anchor
    // is its bottom alone (offLast -1) and reaches from the top of the sheet.
    bool shape = false;
    bool topless() const { return shape && offLast < 0; }
};

struct SheetItem {
    enum Role : quint8 { Plain, Index, Dimensions, CellTable, Merges, PageBreaks };
    enum WhenGone : quint8 { Drop, Refuse };
    SheetItem() = default;
    explicit SheetItem(BiffRecord r) : rec(std::move(r)) {}

    BiffRecord rec;
    Role role = Plain;
    WhenGone whenGone = Drop; // what a span whose rows are all deleted does to the record
    std::vector<Span> spans;
    int rgceAt = -1; // chart series formulas: where rgce starts in the payload
    std::vector<RefSlot> refs;
    bool dropped = false;
};

struct Merge {
    Row *first = nullptr;
    Row *last = nullptr;
    quint16 firstCol = 0, lastCol = 0;
};

} // namespace xls
