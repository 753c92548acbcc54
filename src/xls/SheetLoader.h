#pragma once
// Reads the records of the edited sheet into a Worksheet: cells into rows, row-bearing records
// into items with row handles. Records that carry rows the engine cannot follow refuse the load.
#include "xls/FormulaRefs.h"
#include "xls/Worksheet.h"

namespace xls
{

class SharedStrings;

class SheetLoader
{
public:
    SheetLoader(Worksheet &sheet, SharedStrings &strings, FormulaRefs::SheetTest isEdited);
    void load(const std::vector<BiffRecord> &records);

private:
    void readTopLevel(const BiffRecord &r);
    bool readCell(const BiffRecord &r);
    void readFormula(const BiffRecord &r);
    void readMerges(const BiffRecord &r);
    void addSpans(SheetItem &item);
    void ensureCellTable();
    Cell &cellAt(const QByteArray &d);

    Worksheet &m_sheet;
    SharedStrings &m_strings;
    FormulaRefs::SheetTest m_isEdited;
    FormulaRefs::Resolver m_resolve;
    FormulaCell *m_lastFormula = nullptr;
    bool m_hasCellTable = false;
    bool m_hasMerges = false;
};

} // namespace xls
