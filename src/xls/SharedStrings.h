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
    QString text(quint32 index) const;
    quint32 size() const { return quint32(m_starts.size() - 1); }
    // Writes SST (+CONTINUE) and EXTSST; totalRefs is the number of LABELSST cells in the book.
    void write(RecordWriter &out, quint32 totalRefs) const;

private:
    // Rich-text runs and phonetic data, as stored: only template strings have them.
    struct Extras {
        QByteArray runs; // 4 bytes per run
        QByteArray ext;  // ExtRst
    };
    void clear();
    void add(const QString &text);
    bool wide(quint32 index) const { return m_starts[index] & 1; }
    qsizetype from(quint32 index) const { return qsizetype(m_starts[index] >> 1); }
    qsizetype bytes(quint32 index) const { return qsizetype(m_starts[index + 1] >> 1) - from(index); }
    bool equals(quint32 index, const QString &text) const;
    bool equals(quint32 a, quint32 b) const;
    void indexPlain();
    void place(quint32 index, size_t hash);

    // A list's sheet holds tens of thousands of strings: their texts lie end to end in one
    // buffer, one byte a character when every character fits in one, two bytes otherwise, and
    // the index of the plain ones holds their numbers, not copies of them.
    std::vector<char> m_pool;
    std::vector<quint64> m_starts{0}; // each string's offset in the pool times 2, plus 1 when it
                                      // takes two bytes a character; one more gives the end
    QHash<quint32, Extras> m_extras;
    std::vector<quint32> m_slots; // open addressing by the text's hash: index + 1, 0 when empty
    quint32 m_used = 0;
    bool m_hashed = false;
};

} // namespace xls
