#pragma once
// The edited sheet: its rows with their cells, its records in order (row fields held as
// handles), its merged ranges, and the row operations. Offsets and indexes are left to
// SheetWriter, which regenerates them at save.
#include "xls/FormulaRefs.h"
#include "xls/RowStore.h"
#include "xls/SheetItem.h"
#include <unordered_map>

namespace xls
{

class SharedStrings;

// Formula references held outside the sheet (defined names) that must follow its rows.
struct ExternalRefs {
    QByteArray *rgce = nullptr;
    std::vector<RefSlot> *refs = nullptr;
};

class Worksheet
{
public:
    RowStore &rows() { return m_rows; }
    std::vector<SheetItem> &items() { return m_items; }
    std::vector<Merge> &merges() { return m_merges; }
    void addExternalRefs(ExternalRefs refs) { m_external.push_back(refs); }

    // All positions 0-based.
    Cell &cell(int row, int col);
    Cell *findCell(int row, int col);
    quint16 xfAt(int row, int col);
    void insertCopies(int first, int last, int dest, int count);
    void deleteRows(int first, int count);
    void indexMerges();

private:
    struct CopiedFormula {
        FormulaCell *formula;
        int copyPos;
        std::vector<std::pair<int, int>> offsets; // per reference: rows from the source row
    };
    Row *cloneRow(const Row &src, int copyPos, std::vector<CopiedFormula> &copied);
    void retarget(const CopiedFormula &copy);
    struct PlacedMerge {
        Merge merge;
        int offset; // rows from the first copied row
        int height;
    };
    std::vector<PlacedMerge> mergesWithin(int first, int last) const;
    std::vector<const Merge *> mergesAround(int dest) const;
    void refuseMergesInMerges(const std::vector<PlacedMerge> &copied,
                              const std::vector<const Merge *> &around) const;
    void addMerge(const Merge &m);
    void fixFormulaRefs(QByteArray &rgce, std::vector<RefSlot> &refs, int gap);
    bool fixItem(SheetItem &item, int gap);

    RowStore m_rows;
    std::vector<SheetItem> m_items;
    std::vector<Merge> m_merges;
    std::unordered_multimap<Row *, size_t> m_mergesByFirst;
    int m_mergeRows = 0; // at least the rows any merge spans below its first row
    std::vector<ExternalRefs> m_external;
};

} // namespace xls
