#pragma once
// Builds a Workbook stream. Payloads longer than a record may hold go on in CONTINUE records;
// records whose split points matter (SST, TXO) are split by their owners before they get here.
#include "xls/BiffRecord.h"

namespace xls
{

class RecordWriter
{
public:
    static constexpr int MaxPayload = 8224;

    void write(quint16 type, const QByteArray &data);
    void write(const BiffRecord &r) { write(r.sid, r.data); }
    qsizetype offset() const { return m_out.size(); }
    QByteArray &bytes() { return m_out; }

private:
    void writeOne(quint16 type, const char *data, qsizetype size);
    QByteArray m_out;
};

} // namespace xls
