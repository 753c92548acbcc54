#pragma once
// The edited sheet's drawing: finds the anchors of its shapes (so they follow the rows) and
// adds cell comments: the shape, OBJ, text box, TXO and NOTE records a comment is made of; a
// comment on a cell that has one replaces its text and author.
#include "xls/Worksheet.h"

namespace xls
{

class DrawingGroup;

class SheetDrawing
{
public:
    static void findAnchors(Worksheet &sheet);

    SheetDrawing(Worksheet &sheet, DrawingGroup &group) : m_sheet(sheet), m_group(group) {}
    void addComment(int row, int col, const QString &text, const QString &author);

private:
    struct Field {
        size_t item;
        int offset;
    };
    void scan();
    void findInsertionPoints();
    void startDrawing();
    QByteArray shapeRecord(quint32 spid, int top, int col);
    void growContainers(quint32 bytes);
    bool replaceComment(int row, int col, const QString &text, const QString &author);
    size_t textOf(quint16 objId) const;
    void replaceItems(size_t at, size_t count, std::vector<SheetItem> with);

    Worksheet &m_sheet;
    DrawingGroup &m_group;
    bool m_scanned = false;
    bool m_hasDrawing = false;
    quint32 m_dg = 0, m_lastSpid = 0;
    quint16 m_lastObjId = 0;
    Field m_dgLength{}, m_spgrLength{}, m_fdg{};
    size_t m_objectsEnd = 0, m_notesEnd = 0;
};

} // namespace xls
