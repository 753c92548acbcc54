#pragma once
// Splits a Workbook stream into records, refusing a header that runs past the stream's end.
#include "xls/BiffRecord.h"
#include <vector>

namespace xls
{

class RecordReader
{
public:
    static std::vector<BiffRecord> readAll(const QByteArray &stream);
};

} // namespace xls
