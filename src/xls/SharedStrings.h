#pragma once
// The shared string table (SST) and its index (EXTSST). Template strings keep their rich-text
// runs and phonetic data; new strings are plain and deduplicated through a hash.
#include "xls/BiffRecord.h"
#include <QHash>
#include <QString>
#include <vector>

namespace xls
{

class RecordWriter;

class SharedStrings
{
public:
    // records[at] is the SST record; the CONTINUE records after it belong to it.
    // Returns the index of the first record after the table.
    size_t read(const std::vector<BiffRecord> &records, size_t at);
    quint32 intern(const QString &text);
    const QString &text(quint32 index) const;
    quint32 size() const { return quint32(m_strings.size()); }
    // Writes SST (+CONTINUE) and EXTSST; totalRefs is the number of LABELSST cells in the book.
    void write(RecordWriter &out, quint32 totalRefs) const;

private:
    // Rich-text runs and phonetic data, as stored: only template strings have them.
    struct Extras {
        QByteArray runs; // 4 bytes per run
        QByteArray ext;  // ExtRst
    };
    void indexPlain();
    void place(quint32 index);

    // A list's sheet holds tens of thousands of strings: each is its text alone, and the index
    // of the plain ones holds their numbers, not copies of them.
    std::vector<QString> m_strings;
    QHash<quint32, Extras> m_extras;
    std::vector<quint32> m_slots; // open addressing by the text's hash: index + 1, 0 when empty
    quint32 m_used = 0;
    bool m_hashed = false;
};

} // namespace xls
