#pragma once
// The OLE2 (compound file) container of a workbook, read and written through libgsf.
// Every stream and storage is kept as it was read so that a save changes only the
// Workbook stream; the root class id goes back unchanged.
#include "xls/StreamSink.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <vector>

typedef struct _GsfOutput GsfOutput;

namespace xls
{

struct OleEntry {
    QByteArray name; // UTF-8, as libgsf gives it
    bool isStorage = false;
    QByteArray data; // streams only
    std::vector<OleEntry> children;
};

class OleContainer
{
public:
    // Throws XlsError when the bytes are not an OLE2 file.
    static OleContainer fromBytes(const QByteArray &bytes, const QString &pathForMessages);

    OleEntry *stream(const QByteArray &name);

    // Makes one stream's bytes as the container is written, in place of the stream as read.
    struct Replacement {
        QByteArray name;
        std::function<void(StreamSink &)> write;
    };

    // The whole file, ready to be written.
    QByteArray toBytes(const Replacement &replaced = {}) const;
    // The whole file written into the open file `fd` from its current position, which is its
    // start, without a copy of it in memory. Throws XlsError naming the path when a write fails.
    void writeTo(int fd, const QString &pathForMessages, const Replacement &replaced = {}) const;

private:
    void compose(GsfOutput *sink, const Replacement &replaced) const;

    OleEntry m_root;
    std::array<quint8, 16> m_classId{};
};

} // namespace xls
