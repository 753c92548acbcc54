/*
 * Reads, extends and rewrites the Escher data of a workbook's drawing group: a container whose
 * FDGG child records shape-id totals and one (drawing, used) entry per cluster of 1024 shape ids.
 * read() pulls the counters and clusters out of an existing payload. newDrawing() creates a
 * minimal container when none exists and opens a cluster for a new drawing. nextShapeId() hands
 * out ids inside that drawing's cluster, opening a new cluster when the current one is full or
 * belongs to another drawing. payload() splices a rebuilt FDGG back into the stored bytes and
 * corrects the container's length.
 */
#include "xls/DrawingGroup.h"
#include "xls/ByteIo.h"

namespace xls
{
namespace
{

constexpr quint16 DggContainer = 0xF000, Fdgg = 0xF006, Fopt = 0xF00B, SplitMenuColors = 0xF11E;
// Shape ids are handed out in clusters of this many: the k-th cluster (1-based) holds ids from
// k*1024 to k*1024+1023.
constexpr quint32 ClusterSize = 1024;

// Every Escher record starts with this 8-byte header: a 16-bit version/instance, a 16-bit type,
// and a 32-bit body length.
QByteArray escherHeader(quint16 verInst, quint16 type, quint32 length)
{
    QByteArray h;
    append16(h, verInst);
    append16(h, type);
    append32(h, length);
    return h;
}

// What a drawing group holds when the workbook had none: an empty FDGG and the default options.
QByteArray freshContainer()
{
    // Each option is 6 bytes (a 16-bit id and a 32-bit value), so the three options give an
    // 18-byte body.
    QByteArray opt;
    for (auto [id, value] :
         {std::pair<quint16, quint32>{0x00BF, 0x00080008}, {0x0181, 0x08000041}, {0x01C0, 0x08000040}}) {
        append16(opt, id);
        append32(opt, value);
    }
    QByteArray colours;
    for (quint32 c : {0x0800000Du, 0x0800000Cu, 0x08000017u, 0x100000F7u})
        append32(colours, c);
    // The FDGG body is 16 zero bytes, so every counter starts at zero with no clusters. The whole
    // result is 82 bytes: an 8-byte outer header around a 74-byte body made of 8+16, 8+18 and 8+16
    // bytes.
    QByteArray body = escherHeader(0x0000, Fdgg, 16) + QByteArray(16, '\0');
    body += escherHeader(0x0033, Fopt, quint32(opt.size())) + opt;
    body += escherHeader(0x0040, SplitMenuColors, quint32(colours.size())) + colours;
    return escherHeader(0x000F, DggContainer, quint32(body.size())) + body;
}

} // namespace

void DrawingGroup::read(const QByteArray &payload)
{
    m_payload = payload;
    // The outer type sits at offset 2 and the FDGG type at offset 10, because the FDGG header
    // follows the 8-byte container header directly.
    if (u16(payload, 2) != DggContainer || u16(payload, 10) != Fdgg)
        throw XlsError(QStringLiteral("Ficheiro danificado: grupo de desenhos ilegível."));
    m_fdggAt = 8;
    const quint32 length = u32(payload, 12);
    m_spidMax = u32(payload, 16);
    const quint32 cidcl = u32(payload, 20);
    m_shapes = u32(payload, 24);
    m_drawings = u32(payload, 28);
    requireBytes(payload, 16, length);
    // The stored cluster count is one more than the number of entries, hence i + 1 < cidcl. The
    // loop also stops at the end of the FDGG body, since each entry is 8 bytes after the 16-byte
    // counters.
    for (quint32 i = 0; i + 1 < cidcl && 16 + 16 + 8 * i + 8 <= 16 + length; ++i)
        m_clusters.push_back({u32(payload, 32 + 8 * i), u32(payload, 36 + 8 * i)});
}

quint32 DrawingGroup::openCluster(quint32 dg)
{
    m_clusters.push_back({dg, 0});
    // Returns the first id of the cluster just added. For example, when it becomes the third
    // cluster, the result is 3*1024 = 3072.
    return quint32(m_clusters.size()) * ClusterSize;
}

quint32 DrawingGroup::newDrawing(quint32 *firstShapeId)
{
    if (!exists()) {
        m_payload = freshContainer();
        m_fdggAt = 8;
    }
    quint32 dg = 0;
    // The new drawing's number is one more than the highest drawing number found in the clusters,
    // or 1 when there are none.
    for (const Cluster &c : m_clusters)
        dg = qMax(dg, c.dg);
    ++dg;
    ++m_drawings;
    *firstShapeId = openCluster(dg);
    // The drawing's first id takes slot 0 of the new cluster, so one slot is marked used.
    m_clusters.back().used = 1;
    ++m_shapes;
    m_spidMax = qMax(m_spidMax, *firstShapeId + 1);
    return dg;
}

quint32 DrawingGroup::nextShapeId(quint32 dg, quint32 lastId)
{
    quint32 id = lastId + 1;
    // Example: a lastId of 1030 gives id 1031 in cluster 1, which fits if cluster 1 belongs to dg.
    // A lastId of 2047 gives 2048, and 2048 % 1024 == 0 means the cluster is full, so a new
    // cluster is opened.
    const size_t cluster = id / ClusterSize; // cluster k (1-based) holds ids k*1024 ...
    const bool fits = cluster >= 1 && cluster <= m_clusters.size() && id % ClusterSize != 0 &&
                      m_clusters[cluster - 1].dg == dg;
    if (!fits)
        id = openCluster(dg);
    Cluster &c = m_clusters[id / ClusterSize - 1];
    // used counts slots up to the highest one handed out. Id 1031 makes cluster 1's used at least
    // 1031 % 1024 + 1 = 8.
    c.used = qMax(c.used, id % ClusterSize + 1);
    ++m_shapes;
    m_spidMax = qMax(m_spidMax, id + 1);
    return id;
}

QByteArray DrawingGroup::payload() const
{
    if (!exists())
        return {};
    // The old FDGG body length is read so that everything after the old FDGG can be copied
    // unchanged.
    const quint32 oldLength = u32(m_payload, m_fdggAt + 4);
    QByteArray fdgg;
    append32(fdgg, m_spidMax);
    // The count is written as one more than the number of entries, the same rule read() uses.
    append32(fdgg, quint32(m_clusters.size()) + 1);
    append32(fdgg, m_shapes);
    append32(fdgg, m_drawings);
    for (const Cluster &c : m_clusters) {
        append32(fdgg, c.dg);
        append32(fdgg, c.used);
    }
    QByteArray out = m_payload.left(m_fdggAt) +
                     escherHeader(u16(m_payload, m_fdggAt), Fdgg, quint32(fdgg.size())) + fdgg +
                     m_payload.mid(m_fdggAt + 8 + oldLength);
    // The outer length at offset 4 is adjusted by the FDGG's change in size. Adding the first
    // cluster to a fresh container grows the FDGG from 16 to 24 bytes, so the outer length grows
    // by 8.
    put32(out, 4, u32(out, 4) + quint32(fdgg.size()) - oldLength);
    return out;
}

} // namespace xls
