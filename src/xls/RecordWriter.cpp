/*
 * Writes BIFF records into a buffer handed to the sink whenever it reaches 64 KiB. offset() counts
 * handed and held bytes alike, so patch can rewrite earlier bytes in either place; finish hands on
 * the tail.
 */
#include "xls/RecordWriter.h"
#include "xls/ByteIo.h"
#include <cstring>

namespace xls
{

RecordWriter::RecordWriter(StreamSink &sink) : m_sink(sink)
{
    // A buffer below Chunk grows by at most one header and MaxPayload before it is handed on, so
    // it never reallocates.
    m_out.reserve(Chunk + MaxPayload + 4);
}

void RecordWriter::write(quint16 type, const QByteArray &data)
{
    qsizetype at = 0;
    quint16 current = type;
    // A 20000-byte payload becomes 8224 + 8224 + 3552 bytes; an empty one still gives one record
    // of size 0.
    do {
        const qsizetype n = qMin<qsizetype>(MaxPayload, data.size() - at);
        writeOne(current, data.constData() + at, n);
        at += n;
        current = sid::Continue;
    } while (at < data.size());
}

void RecordWriter::writeOne(quint16 type, const char *data, qsizetype size)
{
    const char head[4] = {char(type & 0xFF), char(type >> 8), char(size & 0xFF), char(size >> 8)};
    m_out.append(head, 4);
    m_out.append(data, size);
    if (m_out.size() >= Chunk) {
        m_sink.append(m_out.constData(), m_out.size());
        m_handed += m_out.size();
        m_out.resize(0); // its room is kept for the next chunk
    }
}

void RecordWriter::patch(qsizetype at, const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    if (at < 0 || at + n > offset())
        throw XlsError(QStringLiteral("Não foi possível compor o ficheiro."));
    // The part already handed on goes back through the sink, the rest is still here.
    const qsizetype handed = qBound<qsizetype>(0, m_handed - at, n);
    if (handed > 0)
        m_sink.overwrite(at, bytes.constData(), handed);
    if (handed < n)
        std::memcpy(m_out.data() + (at + handed - m_handed), bytes.constData() + handed, size_t(n - handed));
}

void RecordWriter::patch32(qsizetype at, quint32 value)
{
    QByteArray bytes;
    append32(bytes, value);
    patch(at, bytes);
}

void RecordWriter::finish()
{
    if (!m_out.isEmpty())
        m_sink.append(m_out.constData(), m_out.size());
    m_handed += m_out.size();
    m_out.resize(0);
}

} // namespace xls
