/*
 * Reads the SST string table from its record and the CONTINUE records after it into one byte pool.
 * It interns new plain texts through an open-addressed hash index and writes the table back as
 * SST, CONTINUE and EXTSST records. read rebuilds the pool and marks the index stale, and intern
 * rebuilds the index on its next call and then updates it with each new string. write splits
 * strings at record boundaries the same way SegmentReader joins them, restating the character
 * width only where a character array is cut.
 */
#include "xls/SharedStrings.h"
#include "xls/ByteIo.h"
#include "xls/RecordWriter.h"
#include "xls/Utf16Text.h"
#include <cstring>

namespace xls
{
namespace
{

// Reads across an SST record and its CONTINUE records. Only the character array of a string
// may restart with a fresh width flag at a record boundary; every other field reads straight on.
class SegmentReader
{
public:
    explicit SegmentReader(std::vector<const QByteArray *> segs) : m_segs(std::move(segs)) {}

    bool atEnd()
    {
        skipEmpty();
        return m_seg >= m_segs.size();
    }
    quint8 byte()
    {
        skipEmpty();
        if (m_seg >= m_segs.size())
            throw XlsError(QStringLiteral("Ficheiro danificado: tabela de textos truncada."));
        // Empty segments are skipped first, so a field that begins exactly at a record boundary
        // reads from the next record.
        return u8(*m_segs[m_seg], m_at++);
    }
    quint16 word()
    {
        quint16 lo = byte();
        // Low byte first; each byte may come from a different segment.
        return quint16(lo | (byte() << 8));
    }
    quint32 dword()
    {
        quint32 lo = word();
        return lo | (quint32(word()) << 16);
    }
    QByteArray raw(quint32 n)
    {
        QByteArray out;
        while (n > 0) {
            skipEmpty();
            if (m_seg >= m_segs.size())
                throw XlsError(QStringLiteral("Ficheiro danificado: tabela de textos truncada."));
            const QByteArray &s = *m_segs[m_seg];
            // Takes what the current segment holds, then goes on with no flag byte; e.g. 8 bytes
            // with 3 left in the SST are read as 3, then 5 from the CONTINUE.
            const quint32 take = qMin<quint32>(n, quint32(s.size() - m_at));
            out.append(s.constData() + m_at, take);
            m_at += take;
            n -= take;
        }
        return out;
    }
    QString chars(quint16 count, bool wide)
    {
        QString out;
        out.reserve(count);
        while (out.size() < count) {
            // When the current segment ends in the middle of the array, the next one opens with a
            // flag byte whose bit 0 sets the width from there on, which may differ from the width
            // the string began with.
            if (m_at >= m_segs.at(m_seg)->size()) {
                ++m_seg;
                m_at = 0;
                if (m_seg >= m_segs.size())
                    throw XlsError(QStringLiteral("Ficheiro danificado: tabela de textos truncada."));
                wide = (u8(*m_segs[m_seg], m_at++) & 1) != 0;
                continue;
            }
            out.append(wide ? QChar(u16(*m_segs[m_seg], m_at)) : QChar(u8(*m_segs[m_seg], m_at)));
            m_at += wide ? 2 : 1;
        }
        return out;
    }

private:
    void skipEmpty()
    {
        while (m_seg < m_segs.size() && m_at >= m_segs[m_seg]->size()) {
            ++m_seg;
            m_at = 0;
        }
    }
    std::vector<const QByteArray *> m_segs;
    size_t m_seg = 0;
    qsizetype m_at = 0;
};

// Fills SST payloads one at a time, each written out (the SST, then CONTINUE records) once it is
// full: a long list's table is megabytes, never held twice.
struct SstBuilder {
    explicit SstBuilder(RecordWriter &to) : out(to) { payload.reserve(RecordWriter::MaxPayload); }
    RecordWriter &out;
    QByteArray payload;
    std::vector<qsizetype> starts; // where each written payload's record starts in the stream
    QByteArray &cur() { return payload; }
    qsizetype room() { return RecordWriter::MaxPayload - payload.size(); }
    size_t current() const { return starts.size(); }
    void next()
    {
        // The offset is taken before the write, so starts[k] is where the k-th payload's record
        // begins; the EXTSST entries are built from it.
        starts.push_back(out.offset());
        // Only the first payload is an SST record; each later one is a CONTINUE.
        out.write(starts.size() == 1 ? sid::Sst : sid::Continue, payload);
        payload.resize(0); // its room is kept for the next one
    }
};

} // namespace

size_t SharedStrings::read(const std::vector<BiffRecord> &records, size_t at)
{
    std::vector<const QByteArray *> segs{&records[at].data};
    size_t end = at + 1;
    while (end < records.size() && records[end].sid == sid::Continue)
        segs.push_back(&records[end++].data);
    // The unique count follows the total count at offset 4; raw(8) then steps past both fields.
    const quint32 unique = u32(records[at].data, 4);
    SegmentReader r(segs);
    r.raw(8);
    clear();
    // Stops when the segments run out, so a table that declares more strings than it holds keeps
    // the ones it read.
    for (quint32 i = 0; i < unique && !r.atEnd(); ++i) {
        const quint16 cch = r.word();
        const quint8 flags = r.byte();
        // Flag 0x08 means a run count here and 4 bytes per run after the text; flag 0x04 means a
        // phonetic byte size here and those bytes after the runs.
        const quint16 runs = (flags & 0x08) ? r.word() : 0;
        const quint32 extSize = (flags & 0x04) ? r.dword() : 0;
        add(r.chars(cch, flags & 0x01));
        Extras x{r.raw(quint32(runs) * 4), r.raw(extSize)};
        // Only strings with runs or phonetic data get an entry, and indexPlain leaves those
        // strings out of the hash.
        if (!x.runs.isEmpty() || !x.ext.isEmpty())
            m_extras.insert(i, std::move(x));
    }
    m_hashed = false;
    return end;
}

void SharedStrings::clear()
{
    m_pool.clear();
    // A single entry, the end of an empty pool, so size() is 0.
    m_starts.assign(1, 0);
    m_extras.clear();
    m_hashed = false;
}

void SharedStrings::add(const QString &text)
{
    if (needsWide(text)) {
        const auto *units = reinterpret_cast<const char *>(text.constData());
        // The last entry was the previous string's end; it becomes this string's start, with bit 0
        // set for two-byte storage, and a new end is pushed. E.g. narrow "ab" in an empty pool
        // gives {0, 4}: from 0, bytes 2.
        m_starts.back() = quint64(m_pool.size()) << 1 | 1;
        m_pool.insert(m_pool.end(), units, units + 2 * text.size());
    } else {
        m_starts.back() = quint64(m_pool.size()) << 1;
        for (QChar c : text)
            m_pool.push_back(char(c.unicode()));
    }
    m_starts.push_back(quint64(m_pool.size()) << 1);
}

QString SharedStrings::text(quint32 index) const
{
    if (index >= size())
        return QString();
    const char *at = m_pool.data() + from(index);
    if (!wide(index))
        return QString::fromLatin1(at, bytes(index));
    QString text(bytes(index) / 2, Qt::Uninitialized); // the units lie at any byte, aligned or not
    std::memcpy(static_cast<void *>(text.data()), at, size_t(bytes(index)));
    return text;
}

bool SharedStrings::equals(quint32 index, const QString &text) const
{
    const char *at = m_pool.data() + from(index);
    if (!wide(index))
        return QLatin1String(at, bytes(index)) == text;
    // A two-byte string matches only if its byte length is twice the text's length and all bytes
    // are equal.
    return bytes(index) == 2 * text.size() && std::memcmp(at, text.constData(), size_t(bytes(index))) == 0;
}

// A text is stored one way only, so equal texts are equal bytes.
bool SharedStrings::equals(quint32 a, quint32 b) const
{
    return wide(a) == wide(b) && bytes(a) == bytes(b) &&
           std::equal(m_pool.begin() + from(a), m_pool.begin() + from(a) + bytes(a),
                      m_pool.begin() + from(b));
}

// Every plain string indexed, a later one of equal text taking the place of an earlier one.
void SharedStrings::indexPlain()
{
    // Smallest power of two from 64 up that is at least twice the count; e.g. 100 strings give 256
    // slots. The mask in place relies on this power of two.
    size_t room = 64;
    while (room < size_t(size()) * 2)
        room *= 2;
    m_slots.assign(room, 0);
    m_used = 0;
    for (quint32 i = 0; i < size(); ++i)
        if (!m_extras.contains(i))
            place(i, qHash(text(i)));
    m_hashed = true;
}

void SharedStrings::place(quint32 index, size_t hash)
{
    // The table is kept at most half full: when one more entry would pass that, it doubles and
    // every index is placed again, which always leaves an empty slot to end a probe.
    if ((m_used + 1) * 2 > m_slots.size()) {
        std::vector<quint32> old(m_slots.size() * 2, 0);
        old.swap(m_slots);
        m_used = 0;
        for (quint32 slot : old)
            if (slot)
                place(slot - 1, qHash(text(slot - 1)));
    }
    const size_t mask = m_slots.size() - 1;
    // Linear probing; an empty slot takes the index, and a slot holding an equal text is
    // overwritten, so the later of two equal strings wins and m_used stays the same.
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        quint32 &slot = m_slots[at];
        if (slot == 0)
            ++m_used;
        else if (!equals(slot - 1, index))
            continue;
        slot = index + 1;
        return;
    }
}

quint32 SharedStrings::intern(const QString &text)
{
    if (!m_hashed)
        indexPlain();
    const size_t hash = qHash(text);
    const size_t mask = m_slots.size() - 1;
    // A probe ends at the first empty slot, which the half-full rule keeps available.
    for (size_t at = hash & mask; m_slots[at] != 0; at = (at + 1) & mask)
        if (equals(m_slots[at] - 1, text))
            return m_slots[at] - 1;
    // On a miss the text is appended as a new plain string. Strings with runs or phonetic data are
    // not in the index, so an equal text gets a plain duplicate.
    const quint32 index = size();
    add(text);
    place(index, hash);
    return index;
}

void SharedStrings::write(RecordWriter &out, quint32 totalRefs) const
{
    const quint32 unique = size();
    // Every bucket-th string gets an EXTSST entry, with bucket at least 8; e.g. 5000 strings give
    // 5000/128 + 1 = 40.
    const quint32 bucket = qMax<quint32>(8, unique / 128 + 1);
    struct Mark {
        size_t payload;
        qsizetype pos;
    };
    std::vector<Mark> marks;

    SstBuilder b(out);
    append32(b.cur(), totalRefs);
    append32(b.cur(), unique);
    const Extras none;
    for (quint32 i = 0; i < unique; ++i) {
        const QString text = this->text(i);
        const auto extras = m_extras.constFind(i);
        const Extras &e = extras == m_extras.cend() ? none : *extras;
        const bool wide = needsWide(text);
        const int width = wide ? 2 : 1;
        // 3 bytes for cch and flags, plus 2 for a run count, plus 4 for a phonetic size.
        const int header = 3 + (e.runs.isEmpty() ? 0 : 2) + (e.ext.isEmpty() ? 0 : 4);
        // The header and the first character (both halves of a pair) never part company.
        if (b.room() < header + width * unitsAt(text, 0))
            b.next();
        if (i % bucket == 0)
            marks.push_back({b.current(), b.cur().size()});
        append16(b.cur(), quint16(text.size()));
        append8(b.cur(),
                quint8((wide ? 0x01 : 0) | (e.ext.isEmpty() ? 0 : 0x04) | (e.runs.isEmpty() ? 0 : 0x08)));
        if (!e.runs.isEmpty())
            append16(b.cur(), quint16(e.runs.size() / 4));
        if (!e.ext.isEmpty())
            append32(b.cur(), quint32(e.ext.size()));
        for (qsizetype c = 0; c < text.size(); ++c) {
            // A character that does not fit ends the payload; SegmentReader::chars expects the
            // flag byte written next at the top of the new CONTINUE.
            if (b.room() < width * unitsAt(text, c)) {
                b.next();
                append8(b.cur(), wide ? 1 : 0); // a split character array restates its width
            }
            const quint16 u = text[c].unicode();
            if (wide)
                append16(b.cur(), u);
            else
                append8(b.cur(), quint8(u));
        }
        for (qsizetype r = 0; r < e.runs.size(); r += 4) { // runs are never cut in half
            if (b.room() < 4)
                b.next();
            b.cur().append(e.runs.mid(r, 4));
        }
        for (qsizetype x = 0; x < e.ext.size();) {
            // Phonetic bytes may be split anywhere, because the reader takes them as raw bytes.
            if (b.room() <= 0)
                b.next();
            const qsizetype n = qMin<qsizetype>(b.room(), e.ext.size() - x);
            b.cur().append(e.ext.mid(x, n));
            x += n;
        }
    }

    // Flushes the last payload; this also writes the SST itself when the whole table fits in one
    // record.
    b.next();
    QByteArray ext;
    append16(ext, quint16(bucket));
    for (const Mark &m : marks) {
        // The string's stream offset is its record's start, plus the 4-byte record header, plus
        // its place in the payload; the next field counts the same place from the record's start.
        append32(ext, quint32(b.starts[m.payload] + 4 + m.pos));
        append16(ext, quint16(4 + m.pos));
        append16(ext, 0);
    }
    out.write(sid::ExtSst, ext);
}

} // namespace xls
