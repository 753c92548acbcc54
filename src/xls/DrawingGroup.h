#pragma once
// The workbook's drawing group (MSODRAWINGGROUP): the shape-id clusters every sheet drawing
// takes its ids from. New comments take ids here so that ids stay unique in the workbook.
#include <QByteArray>
#include <vector>

namespace xls
{

class DrawingGroup
{
public:
    void read(const QByteArray &payload);
    bool exists() const { return !m_payload.isEmpty(); }
    // A new sheet drawing: its id, and the first shape id of its cluster (for the group shape).
    quint32 newDrawing(quint32 *firstShapeId);
    // The next shape id of drawing `dg` after `lastId`, opening a new cluster when full.
    quint32 nextShapeId(quint32 dg, quint32 lastId);
    QByteArray payload() const;

private:
    struct Cluster {
        quint32 dg;
        quint32 used;
    };
    quint32 openCluster(quint32 dg);

    QByteArray m_payload; // the DggContainer with every child but FDGG kept as read
    int m_fdggAt = -1;
    quint32 m_spidMax = 0, m_shapes = 0, m_drawings = 0;
    std::vector<Cluster> m_clusters;
};

} // namespace xls
