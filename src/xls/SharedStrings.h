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
    struct Entry {
        QString text;
        QByteArray runs; // 4 bytes per run, as stored
        QByteArray ext;  // ExtRst, as stored
    };
    std::vector<Entry> m_strings;
    QHash<QString, quint32> m_plain;
    bool m_hashed = false;
};

} // namespace xls
