#pragma once
// Builds a Workbook stream. Payloads longer than a record may hold go on in CONTINUE records;
// records whose split points matter (SST, TXO) are split by their owners before they get here.
// The bytes are handed to a sink in chunks as they are written: a long list's sheet is megabytes.
#include "xls/BiffRecord.h"
#include "xls/StreamSink.h"

namespace xls
{

class RecordWriter
{
public:
    static constexpr int MaxPayload = 8224;

    explicit RecordWriter(StreamSink &sink);

    void write(quint16 type, const QByteArray &data);
    void write(const BiffRecord &r) { write(r.sid, r.data); }
    // The stream offset of the next byte written.
    qsizetype offset() const { return m_handed + m_out.size(); }
    // Puts the bytes over those at stream offset `at`, written before.
    void patch(qsizetype at, const QByteArray &bytes);
    void patch32(qsizetype at, quint32 value);
    // Hands on the bytes still held; call once, after the last record.
    void finish();

private:
    static constexpr qsizetype Chunk = 64 * 1024;
    void writeOne(quint16 type, const char *data, qsizetype size);
    StreamSink &m_sink;
    QByteArray m_out;       // the bytes not yet handed on
    qsizetype m_handed = 0; // the bytes handed on before them
};

} // namespace xls
