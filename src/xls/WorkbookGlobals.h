#pragma once
// The workbook globals substream: formats, shared strings, drawing group, sheet list and
// defined names. Records the engine does not edit are written back as they were read.
#include "xls/DrawingGroup.h"
#include "xls/FormatTable.h"
#include "xls/SharedStrings.h"
#include "xls/Worksheet.h"

namespace xls
{

class RecordWriter;

class WorkbookGlobals
{
public:
    void read(std::vector<BiffRecord> records);
    int activeSheet() const { return m_activeSheet; }
    int sheetCount() const { return int(m_boundSheets.size()); }
    bool refersToSheet(quint16 ixti, int sheet) const;
    // Names whose references lie on the edited sheet follow its rows.
    void attachNames(Worksheet &sheet, int sheetIndex);

    FormatTable &formats() { return m_formats; }
    SharedStrings &strings() { return m_strings; }
    DrawingGroup &drawingGroup() { return m_drawingGroup; }

    // Writes the globals; returns where each BOUNDSHEET's sheet offset must be patched.
    std::vector<qsizetype> write(RecordWriter &out, quint32 sstRefs) const;

private:
    struct NameRefs {
        size_t record;
        int rgceAt;
        QByteArray rgce;
        std::vector<RefSlot> refs;
    };
    void readExternSheet(const BiffRecord &r);
    void writeFormats(RecordWriter &out, size_t i) const;
    void writeRecord(RecordWriter &out, size_t i) const;

    std::vector<BiffRecord> m_records;
    FormatTable m_formats;
    SharedStrings m_strings;
    DrawingGroup m_drawingGroup;
    std::vector<size_t> m_boundSheets;
    struct Xti {
        quint16 book, first, last;
    };
    std::vector<Xti> m_xtis;
    std::vector<bool> m_internalBook;
    std::vector<NameRefs> m_names;
    int m_activeSheet = 0;
    size_t m_lastFont = 0, m_lastXf = 0;
    size_t m_sstAt = SIZE_MAX;
    size_t m_drawingGroupAt = SIZE_MAX;
};

} // namespace xls
