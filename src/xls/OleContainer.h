#pragma once
// The OLE2 (compound file) container of a workbook, read and written through libgsf.
// Every stream and storage is kept as it was read so that a save changes only the
// Workbook stream; the root class id goes back unchanged.
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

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
    // The whole file, ready to be written.
    QByteArray toBytes() const;

private:
    OleEntry m_root;
    std::array<quint8, 16> m_classId{};
};

} // namespace xls
