#pragma once
// Writes the edited sheet: row numbers are taken from the rows' positions now, and INDEX,
// DBCELL and DIMENSIONS are computed from what is written, never copied from the template.
#include "xls/RecordWriter.h"
#include "xls/Worksheet.h"

namespace xls
{

class SheetWriter
{
public:
    SheetWriter(Worksheet &sheet, RecordWriter &out) : m_sheet(sheet), m_out(out) {}
    // Returns the number of LABELSST cells written.
    quint32 write();

private:
    void writeItem(const SheetItem &item);
    void writeIndex();
    void writeDimensions();
    void writeCellTable();
    void writeBlock(const std::vector<const Row *> &block);
    void writeCells(const Row &row);
    void writeMerges();
    void writePageBreaks(const SheetItem &item);
    void patchIndex();

    Worksheet &m_sheet;
    RecordWriter &m_out;
    std::vector<const Row *> m_used; // rows written, in order
    qsizetype m_indexAt = -1;
    qsizetype m_defColWidthAt = 0;
    std::vector<qsizetype> m_dbCells;
    quint32 m_sstRefs = 0;
};

} // namespace xls
