#pragma once
// Where a stream's bytes go as they are made, so that a stream of megabytes is never held whole:
// appended in order, and put back over bytes already handed on (offsets known only later).
#include <QtGlobal>

namespace xls
{

class StreamSink
{
public:
    virtual ~StreamSink() = default;
    virtual void append(const char *data, qsizetype size) = 0;
    // Replaces `size` bytes from offset `at` of the stream, which were appended before.
    virtual void overwrite(qsizetype at, const char *data, qsizetype size) = 0;
};

} // namespace xls
