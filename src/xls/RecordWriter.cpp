#include "xls/RecordWriter.h"
#include "xls/ByteIo.h"

namespace xls
{

void RecordWriter::write(quint16 type, const QByteArray &data)
{
    qsizetype at = 0;
    quint16 current = type;
    do {
        const qsizetype n = qMin<qsizetype>(MaxPayload, data.size() - at);
        writeOne(current, data.constData() + at, n);
        at += n;
        current = sid::Continue;
    } while (at < data.size());
}

void RecordWriter::writeOne(quint16 type, const char *data, qsizetype size)
{
    append16(m_out, type);
    append16(m_out, quint16(size));
    m_out.append(data, size);
}

} // namespace xls
