#include "xls/RecordReader.h"
#include "xls/ByteIo.h"

namespace xls
{

std::vector<BiffRecord> RecordReader::readAll(const QByteArray &stream)
{
    std::vector<BiffRecord> records;
    qsizetype at = 0;
    while (at + 4 <= stream.size()) {
        const quint16 type = u16(stream, at);
        const quint16 size = u16(stream, at + 2);
        // Some writers pad the stream with zero "records" after the last EOF: stop there.
        if (type == 0 && size == 0)
            break;
        requireBytes(stream, at + 4, size);
        records.push_back({type, stream.mid(at + 4, size)});
        at += 4 + size;
    }
    return records;
}

} // namespace xls
