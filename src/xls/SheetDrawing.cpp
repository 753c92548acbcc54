#include "xls/SheetDrawing.h"
#include "xls/ByteIo.h"
#include "xls/DrawingGroup.h"
#include "xls/EscherWalker.h"
#include "xls/Utf16Text.h"

namespace xls
{
namespace
{

constexpr quint16 DgContainer = 0xF002, SpgrContainer = 0xF003, SpContainer = 0xF004, Fdg = 0xF008,
                  Fspgr = 0xF009, Fsp = 0xF00A, Fopt = 0xF00B, ClientTextbox = 0xF00D, ClientAnchor = 0xF010,
                  ClientData = 0xF011;
constexpr quint16 CommentObject = 0x19, TextBoxShape = 202;
constexpr int BoxRows = 5; // the height of a new comment's box

QByteArray header(quint16 ver, quint16 inst, quint16 type, quint32 length)
{
    QByteArray h;
    append16(h, quint16(ver | (inst << 4)));
    append16(h, type);
    append32(h, length);
    return h;
}

bool isObjectRecord(quint16 type)
{
    return type == sid::MsoDrawing || type == sid::Obj || type == sid::Txo || type == sid::Continue;
}

// A shape's anchor rows (offLast -1: its bottom alone) as a span of the record holding them.
void addAnchor(SheetItem &item, int offFirst, int offLast, RowStore &rows, const QByteArray &data)
{
    Row *first = rows.at(u16(data, offFirst));
    item.spans.push_back({offFirst, offLast, first, offLast < 0 ? first : rows.at(u16(data, offLast)), true});
    item.whenGone = SheetItem::Refuse;
}

QByteArray commentObj(quint16 id)
{
    QByteArray d;
    append16(d, 0x15);
    append16(d, 0x12);
    append16(d, CommentObject);
    append16(d, id);
    append16(d, 0x4011);
    d.append(QByteArray(12, '\0'));
    append16(d, 0x0D);
    append16(d, 0x16);
    d.append(QByteArray(22, '\0')); // GUID, fSharedNote, unused
    append32(d, 0);                 // FtEnd
    return d;
}

QByteArray unicodeChars(const QString &s, bool wide)
{
    QByteArray d;
    for (QChar c : s) {
        if (wide)
            append16(d, c.unicode());
        else
            append8(d, quint8(c.unicode()));
    }
    return d;
}

// TXO then its text (each CONTINUE restating the width) and its two formatting runs. An
// empty text box has neither text nor runs: the TXO stands alone.
std::vector<SheetItem> textRecords(const QString &text)
{
    QByteArray txo;
    append16(txo, 0x0212);
    append16(txo, 0);
    txo.append(QByteArray(6, '\0'));
    append16(txo, quint16(text.size()));
    append16(txo, text.isEmpty() ? 0 : 16);
    append16(txo, 0);
    append16(txo, 0);
    std::vector<SheetItem> out{SheetItem{BiffRecord{sid::Txo, txo}}};
    if (text.isEmpty())
        return out;
    const bool wide = needsWide(text);
    const int perRecord = wide ? 4111 : 8223;
    for (qsizetype at = 0, n = 0; at < text.size(); at += n) {
        n = wholeUnits(text, at, perRecord);
        QByteArray piece;
        append8(piece, wide ? 1 : 0);
        piece += unicodeChars(text.mid(at, n), wide);
        out.push_back(SheetItem{BiffRecord{sid::Continue, piece}});
    }
    QByteArray runs;
    append16(runs, 0);
    append16(runs, 0);
    append32(runs, 0);
    append16(runs, quint16(text.size()));
    append16(runs, 0);
    append32(runs, 0);
    out.push_back(SheetItem{BiffRecord{sid::Continue, runs}});
    return out;
}

// NOTE: the cell, whether the comment is shown, its object's id and its author (cut to 54
// characters, a pair kept whole).
QByteArray noteRecord(int row, int col, quint16 flags, quint16 objId, const QString &author)
{
    QByteArray note;
    append16(note, quint16(row));
    append16(note, quint16(col));
    append16(note, flags);
    append16(note, objId);
    const QString who = author.left(wholeUnits(author, 0, 54));
    append16(note, quint16(who.size()));
    append8(note, needsWide(who) ? 1 : 0);
    note += unicodeChars(who, needsWide(who));
    append8(note, 0);
    return note;
}

} // namespace

void SheetDrawing::findAnchors(Worksheet &sheet)
{
    auto &items = sheet.items();
    EscherWalker walker(items);
    walker.walk([&](const EscherWalker::Visit &v) {
        if (v.type != ClientAnchor || v.length < 18)
            return;
        const EscherPlace place = v.place;
        const int rwT = place.offset + 8 + 6, rwB = place.offset + 8 + 14;
        SheetItem &item = items[place.item];
        if (rwB + 2 > item.rec.data.size())
            throw XlsError(QStringLiteral("O modelo contém um desenho que não pode ser deslocado."));
        // Gnumeric anchors a comment of row 1 at row "-1" (0xFFFF): that end stays as it is.
        if (u16(item.rec.data, rwT) == 0xFFFF)
            addAnchor(item, rwB, -1, sheet.rows(), item.rec.data);
        else
            addAnchor(item, rwT, rwB, sheet.rows(), item.rec.data);
    });
}

void SheetDrawing::scan()
{
    m_scanned = true;
    auto &items = m_sheet.items();
    bool hasGroup = false, hasFdg = false;
    EscherWalker walker(items);
    walker.walk([&](const EscherWalker::Visit &v) {
        const Field f{v.place.item, v.place.offset};
        const QByteArray &d = items[f.item].rec.data;
        if (v.type == DgContainer && v.depth == 0) {
            m_hasDrawing = true;
            m_dgLength = f;
            if (qsizetype(v.length) + 8 != walker.joined().size())
                throw XlsError(QStringLiteral("O modelo contém um desenho que não pode ser alterado."));
        } else if (v.type == SpgrContainer && v.depth == 1) {
            m_spgrLength = f;
            hasGroup = true;
            // New shapes are appended at the end of the drawing: the group must end there too.
            if (v.joinedOffset + 8 + qsizetype(v.length) != walker.joined().size())
                throw XlsError(QStringLiteral("O modelo contém um desenho que não pode ser alterado."));
        } else if (v.type == Fdg) {
            m_fdg = f;
            hasFdg = true;
            m_dg = v.instance;
        } else if (v.type == Fsp) {
            m_lastSpid = qMax(m_lastSpid, u32(d, f.offset + 8));
        }
    });
    if (m_hasDrawing && !(hasGroup && hasFdg))
        throw XlsError(QStringLiteral("O modelo contém um desenho que não pode ser alterado."));
    findInsertionPoints();
}

// New objects go after the sheet's last object record (its drawing, OBJ, TXO and their
// CONTINUEs, embedded charts), new NOTEs after the last NOTE; with no drawing, before WINDOW2.
void SheetDrawing::findInsertionPoints()
{
    auto &items = m_sheet.items();
    int depth = 0;
    size_t firstWindow = items.size() - 1; // at the latest, before the sheet's EOF
    for (size_t i = 0; i < items.size(); ++i) {
        const quint16 type = items[i].rec.sid;
        if (type == sid::Bof)
            ++depth;
        const bool inChart = depth >= 2; // an embedded chart's substream, up to its EOF
        if (type == sid::Eof)
            --depth;
        if (inChart) {
            m_objectsEnd = i + 1;
            continue;
        }
        if (type == sid::Obj && u16(items[i].rec.data, 0) == 0x15)
            m_lastObjId = qMax(m_lastObjId, u16(items[i].rec.data, 6));
        if (isObjectRecord(type) && (type != sid::Continue || m_objectsEnd == i))
            m_objectsEnd = i + 1;
        if (type == sid::Note)
            m_notesEnd = i + 1;
        if (type == sid::Window2 && firstWindow == items.size() - 1)
            firstWindow = i;
    }
    if (!m_hasDrawing)
        m_objectsEnd = firstWindow;
    m_notesEnd = qMax(m_notesEnd, m_objectsEnd);
}

void SheetDrawing::growContainers(quint32 bytes)
{
    auto &items = m_sheet.items();
    for (const Field &f : {m_dgLength, m_spgrLength}) {
        QByteArray &d = items[f.item].rec.data;
        put32(d, f.offset + 4, u32(d, f.offset + 4) + bytes);
    }
    QByteArray &fdg = items[m_fdg.item].rec.data;
    put32(fdg, m_fdg.offset + 8, u32(fdg, m_fdg.offset + 8) + 1);
    put32(fdg, m_fdg.offset + 12, m_lastSpid);
}

// A sheet without drawing gets a drawing container holding just its group shape.
void SheetDrawing::startDrawing()
{
    quint32 groupId = 0;
    m_dg = m_group.newDrawing(&groupId);
    m_lastSpid = groupId;
    QByteArray fdg;
    append32(fdg, 1);
    append32(fdg, groupId);
    QByteArray groupShape = header(1, 0, Fspgr, 16) + QByteArray(16, '\0');
    QByteArray fsp;
    append32(fsp, groupId);
    append32(fsp, 0x00000005); // group, patriarch
    groupShape += header(2, 0, Fsp, 8) + fsp;
    groupShape = header(15, 0, SpContainer, quint32(groupShape.size())) + groupShape;
    QByteArray spgr = header(15, 0, SpgrContainer, quint32(groupShape.size())) + groupShape;
    QByteArray body = header(0, quint16(m_dg), Fdg, 8) + fdg + spgr;
    QByteArray dg = header(15, 0, DgContainer, quint32(body.size())) + body;
    auto &items = m_sheet.items();
    items.insert(items.begin() + qsizetype(m_objectsEnd), SheetItem{BiffRecord{sid::MsoDrawing, dg}});
    m_dgLength = {m_objectsEnd, 0};
    m_fdg = {m_objectsEnd, 8};
    m_spgrLength = {m_objectsEnd, 8 + 8 + 8};
    ++m_objectsEnd;
    ++m_notesEnd;
    m_hasDrawing = true;
}

QByteArray SheetDrawing::shapeRecord(quint32 spid, int top, int col)
{
    QByteArray fsp;
    append32(fsp, spid);
    append32(fsp, 0x00000A00); // has anchor, has shape type
    QByteArray opt;
    const std::pair<quint16, quint32> props[] = {
        {0x0080, 0},          {0x00BF, 0x00080008}, {0x0158, 0},
        {0x0181, 0x08000050}, {0x0183, 0x08000050}, {0x01BF, 0x00110010},
        {0x0201, 0},          {0x023F, 0x00030003}, {0x03BF, 0x000A0002}};
    for (auto [id, value] : props) {
        append16(opt, id);
        append32(opt, value);
    }
    QByteArray anchor;
    append16(anchor, 3);
    append16(anchor, quint16(qMin(col + 1, 255)));
    append16(anchor, 0);
    append16(anchor, quint16(top));
    append16(anchor, 0);
    append16(anchor, quint16(qMin(col + 3, 255)));
    append16(anchor, 0);
    append16(anchor, quint16(top + BoxRows - 1));
    append16(anchor, 0);
    QByteArray body = header(2, TextBoxShape, Fsp, 8) + fsp +
                      header(3, quint16(std::size(props)), Fopt, quint32(opt.size())) + opt +
                      header(0, 0, ClientAnchor, 18) + anchor + header(0, 0, ClientData, 0);
    // The container's length also counts the text box record that follows the OBJ.
    return header(15, 0, SpContainer, quint32(body.size()) + 8) + body;
}

void SheetDrawing::addComment(int row, int col, const QString &text, const QString &author)
{
    if (!m_scanned)
        scan();
    if (replaceComment(row, col, text, author))
        return;
    if (!m_hasDrawing)
        startDrawing();
    // The box starts on the row above the cell, moved up where it would leave the sheet.
    const int top = qMin(qMax(row - 1, 0), RowStore::MaxRows - BoxRows);
    m_sheet.rows().at(top + BoxRows - 1);
    m_lastSpid = m_group.nextShapeId(m_dg, m_lastSpid);
    const quint16 objId = ++m_lastObjId;
    const QByteArray shape = shapeRecord(m_lastSpid, top, col);
    growContainers(quint32(shape.size()) + 8);

    SheetItem shapeItem{BiffRecord{sid::MsoDrawing, shape}};
    const int anchorAt = shape.size() - 8 - 18;
    addAnchor(shapeItem, anchorAt + 6, anchorAt + 14, m_sheet.rows(), shape);
    std::vector<SheetItem> records{std::move(shapeItem), SheetItem{BiffRecord{sid::Obj, commentObj(objId)}},
                                   SheetItem{BiffRecord{sid::MsoDrawing, header(0, 0, ClientTextbox, 0)}}};
    for (SheetItem &t : textRecords(text))
        records.push_back(std::move(t));
    replaceItems(m_objectsEnd, 0, std::move(records));

    SheetItem noteItem{BiffRecord{sid::Note, noteRecord(row, col, 0, objId, author)}};
    noteItem.spans.push_back({0, -1, m_sheet.rows().at(row), m_sheet.rows().at(row)});
    noteItem.whenGone = SheetItem::Refuse;
    auto &items = m_sheet.items();
    items.insert(items.begin() + qsizetype(m_notesEnd), std::move(noteItem));
    ++m_notesEnd;
}

// A cell holds one comment: a second one replaces the text and author of the first (the
// template's or one added before), in its TXO and NOTE; its box stays where it is.
bool SheetDrawing::replaceComment(int row, int col, const QString &text, const QString &author)
{
    auto &items = m_sheet.items();
    const auto note = std::find_if(items.begin(), items.end(), [&](const SheetItem &i) {
        return i.rec.sid == sid::Note && !i.spans.empty() && i.spans.front().first->pos == row &&
               u16(i.rec.data, 2) == col;
    });
    if (note == items.end())
        return false;
    const quint16 objId = u16(note->rec.data, 6);
    note->rec.data = noteRecord(row, col, u16(note->rec.data, 4), objId, author);
    const size_t txo = textOf(objId);
    size_t end = txo + 1;
    while (end < items.size() && items[end].rec.sid == sid::Continue)
        ++end;
    replaceItems(txo, end - txo, textRecords(text));
    return true;
}

// The TXO of a comment: the first after the comment's OBJ, outside embedded charts.
size_t SheetDrawing::textOf(quint16 objId) const
{
    const auto &items = m_sheet.items();
    int depth = 0;
    bool inObject = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const quint16 type = items[i].rec.sid;
        if (type == sid::Bof)
            ++depth;
        const bool inChart = depth >= 2;
        if (type == sid::Eof)
            --depth;
        if (inChart)
            continue;
        if (type == sid::Obj)
            inObject = u16(items[i].rec.data, 0) == 0x15 && u16(items[i].rec.data, 6) == objId;
        else if (type == sid::Txo && inObject)
            return i;
    }
    throw XlsError(QStringLiteral("O comentário que a célula já tem não pode ser substituído."));
}

// Replaces `count` items from `at` on, keeping the positions held in the drawing valid.
void SheetDrawing::replaceItems(size_t at, size_t count, std::vector<SheetItem> with)
{
    auto &items = m_sheet.items();
    const auto start = items.erase(items.begin() + qsizetype(at), items.begin() + qsizetype(at + count));
    items.insert(start, std::make_move_iterator(with.begin()), std::make_move_iterator(with.end()));
    for (size_t *i : {&m_objectsEnd, &m_notesEnd, &m_dgLength.item, &m_spgrLength.item, &m_fdg.item})
        if (*i >= at + count)
            *i = *i + with.size() - count;
}

} // namespace xls
