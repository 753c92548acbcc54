/*
 * Keeps the expected sheet as rows from 0, each holding cells by column, plus merges, notes, shape
 * spans, link rows, formats and a palette, all loaded from the readers' dump. The edit methods
 * take 1-based positions and run every refusal test before they change anything. Accepted edits go
 * through cell, shiftDown or removeRows. m_storeBound follows each edit as an upper estimate of
 * the rows the engine stores. saveRefusal and expectations then read the final state for the save.
 */
#include "SheetModel.h"
#include "JsonText.h"
#include <QJsonArray>
#include <algorithm>

namespace
{

// These are parts of the engine's messages. A refused save matches when the engine's message
// contains the part.
const QString Outside = QStringLiteral("fora dos limites"),
              Range = QStringLiteral("Intervalo de linhas inválido"), TooLong = QStringLiteral("32767"),
              TooManyRows = QStringLiteral("65536"), Undeletable = QStringLiteral("Não é possível apagar"),
              Style = QStringLiteral("é um estilo"), NoFormat = QStringLiteral("Formato inexistente"),
              MergeInMerge = QStringLiteral("células unidas");

QString cellName(qint64 row, int col) // both from 0
{
    QString letters;
    // Bijective base 26. Column 25 gives Z. Column 26 starts with c = 27, prepends A, then c = 1
    // prepends A, giving "AA".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

// Where a row named before the rows at `first`..`end` - 1 were deleted is afterwards; a deleted
// row becomes `gone`.
qint64 afterDelete(qint64 row, qint64 first, qint64 end, qint64 gone)
{
    // Deleting rows 2..4 (first 2, end 5) leaves row 1, turns row 6 into row 3, and makes row 3
    // `gone`.
    return row < first ? row : row >= end ? row - (end - first) : gone;
}

// The author as a note keeps it: 54 units, a pair cut there dropped whole.
QString keptAuthor(const QString &author)
{
    int n = qMin(int(author.size()), 54);
    // A 60-unit author with a surrogate pair at units 53 and 54 keeps 53 units.
    if (n == 54 && author.size() > 54 && author[53].isHighSurrogate() && author[54].isLowSurrogate())
        n = 53;
    return author.left(n);
}

} // namespace

SheetModel::SheetModel(const QJsonObject &dump)
{
    for (const QJsonValue &v : dump["rowRecords"].toArray()) {
        Row &r = m_rows[v[0].toInt()];
        r.record = true;
        // A negative default format in the dump falls back to 15.
        r.defaultXf = v[1].toInt() >= 0 ? v[1].toInt() : 15;
    }
    for (const QJsonValue &v : dump["cells"].toArray())
        m_rows[v[0].toInt()].cells[v[1].toInt()] = {v[2], v[3].toString(), v[4].toInt()};
    for (const QJsonValue &v : dump["merges"].toArray())
        m_merges.push_back({v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()});
    for (const QJsonValue &v : dump["notes"].toArray())
        m_notes[{v[0].toInt(), v[1].toInt()}] = {v[2].toString(), v[3].toString()};
    for (const QJsonValue &v : dump["anchors"].toArray())
        m_anchors.push_back({v[0].toInt(), v[1].toInt()});
    for (const QJsonValue &v : dump["linkRows"].toArray())
        m_links.push_back(v.toInt());
    for (const QJsonValue &v : dump["xfs"].toArray())
        m_xfs.push_back({v[0].toBool(), v[1].toBool(), v[2]});
    for (const QJsonValue &v : dump["palette"].toArray())
        m_palette.push_back(v);
}

QString SheetModel::outside(int row, int col)
{
    // Bounds are 1-based and inclusive: row 65536 and column 256 pass, while 0 or 65537 is
    // outside.
    return row < 1 || row > MaxRows || col < 1 || col > MaxCols ? Outside : QString();
}

// A cell made by an edit takes its row's format, or the default cell format.
SheetModel::Cell &SheetModel::cell(int row, int col)
{
    // The 1-based row is the count of rows up to this cell, so the bound covers it.
    m_storeBound = qMax<qint64>(m_storeBound, row);
    Row &r = m_rows[row - 1];
    auto it = r.cells.find(col - 1);
    if (it == r.cells.end())
        it = r.cells.emplace(col - 1, Cell{QString(), QStringLiteral("blank"), r.defaultXf}).first;
    return it->second;
}

QString SheetModel::setText(int row, int col, const QString &text)
{
    if (!outside(row, col).isEmpty())
        return Outside;
    // Size is counted in UTF-16 units: 32767 passes and 32768 is refused.
    if (text.size() > MaxText)
        return TooLong;
    Cell &c = cell(row, col);
    c.value = text;
    c.kind = QStringLiteral("text");
    return {};
}

QString SheetModel::setNumber(int row, int col, qint64 value)
{
    if (!outside(row, col).isEmpty())
        return Outside;
    Cell &c = cell(row, col);
    // The conversion is exact only up to 2^53 in magnitude.
    c.value = double(value);
    c.kind = QStringLiteral("number");
    return {};
}

QString SheetModel::addComment(int row, int col, const QString &text, const QString &author)
{
    if (!outside(row, col).isEmpty())
        return Outside;
    if (text.size() > MaxText)
        return TooLong;
    // The key is the 0-based cell, so a second comment on a cell replaces the first.
    m_notes[{row - 1, col - 1}] = {keptAuthor(author), text};
    m_storeBound = qMax(m_storeBound, qint64(row) + 4);
    return {};
}

QString SheetModel::applyXf(int row, int col, qint64 xf)
{
    if (!outside(row, col).isEmpty())
        return Outside;
    // The range is tested before the style flag, so an unknown index gives NoFormat, never Style.
    if (xf < 0 || xf >= qint64(m_xfs.size()))
        return NoFormat;
    if (m_xfs[size_t(xf)].style)
        return Style;
    cell(row, col).xf = int(xf);
    return {};
}

bool SheetModel::learnFormat(int xf, bool bold, int colourIndex)
{
    // 0x7FFF leaves the colour null. Other indexes count from palette entry 8, and at() throws for
    // an index outside the palette.
    const Xf learnt{false, bold,
                    colourIndex == 0x7FFF ? QJsonValue() : m_palette.at(size_t(colourIndex - 8))};
    // With 20 formats known, xf 20 is appended and accepted, and xf 21 is rejected. Xf 5 is
    // accepted only if format 5 is not a style and has the same bold flag and colour.
    if (xf == int(m_xfs.size())) {
        m_xfs.push_back(learnt);
        return true;
    }
    if (xf < 0 || xf > int(m_xfs.size()))
        return false;
    const Xf &known = m_xfs[size_t(xf)];
    return !known.style && known.bold == bold && known.rgb == learnt.rgb;
}

int SheetModel::nearestPaletteIndex(const int rgb[3]) const
{
    // Uses the squared RGB distance. Only a strictly smaller distance replaces the best, so ties
    // keep the lower index. An empty palette gives 8.
    int best = 8;
    qint64 bestDistance = -1;
    for (size_t i = 0; i < m_palette.size(); ++i) {
        qint64 d = 0;
        for (int k = 0; k < 3; ++k)
            d += qint64(m_palette[i][k].toInt() - rgb[k]) * (m_palette[i][k].toInt() - rgb[k]);
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = 8 + int(i);
        }
    }
    return best;
}

QString SheetModel::insertCopies(int first, int last, int dest, int count)
{
    if (first < 1 || last < 1 || dest < 1 || last < first || count < 0)
        return Range;
    // A count of 0 passes the checks and changes nothing.
    if (count == 0)
        return {};
    // For first 3, last 5 and count 2, len is 3 and added is 6. The tests run in this order, so a
    // copy that is too large reports TooManyRows even when it is also out of place.
    const qint64 len = qint64(last) - first + 1, added = len * count;
    if (added > MaxStore)
        return TooManyRows;
    if (qMax(last, dest) > MaxStore)
        return Outside;
    const qint64 from = first - 1, to = last - 1, at = dest - 1;
    // The rows first..last are copied before shiftDown moves them, so a dest inside that range
    // still copies the old contents.
    std::map<qint64, Row> copied(m_rows.lower_bound(from), m_rows.upper_bound(to));
    std::vector<Merge> mergesCopied;
    for (const Merge &m : m_merges)
        if (m.first >= from && m.last <= to)
            mergesCopied.push_back(m);
    for (const Merge &around : m_merges) // grows around the copies: none of its columns may come in
        for (const Merge &m : mergesCopied)
            if (around.first < at && at <= around.last && m.firstCol <= around.lastCol &&
                around.firstCol <= m.lastCol)
                return MergeInMerge;
    // For first 3, last 5, dest 10 and count 2, the code uses from 2 and at 9. Rows from 9 move
    // down 6. Copy 0 has offset 7 and fills rows 9..11, and copy 1 has offset 10 and fills rows
    // 12..14.
    shiftDown(at, added);
    for (int k = 0; k < count; ++k) {
        const qint64 offset = at + k * len - from;
        for (const auto &[r, row] : copied)
            m_rows[r + offset] = row;
        for (const Merge &m : mergesCopied)
            m_merges.push_back({m.first + offset, m.last + offset, m.firstCol, m.lastCol});
    }
    // With a bound of 65544, last 5 and dest 10, the bound becomes 65550.
    m_storeBound = qMax<qint64>(m_storeBound, qMax(last, dest)) + added;
    return {};
}

// Everything on rows from `dest` on moves down `by` rows.
void SheetModel::shiftDown(qint64 dest, qint64 by)
{
    // With dest 9 and by 6, row 9 becomes 15 and row 8 stays. The maps are rebuilt instead of
    // rekeyed in place, so moved keys cannot collide with ones not yet moved.
    auto move = [&](qint64 r) { return r >= dest ? r + by : r; };
    std::map<qint64, Row> rows;
    for (auto &[r, row] : m_rows)
        rows[move(r)] = std::move(row);
    m_rows = std::move(rows);
    for (Merge &m : m_merges)
        m = {move(m.first), move(m.last), m.firstCol, m.lastCol};
    decltype(m_notes) notes;
    for (const auto &[at, note] : m_notes)
        notes[{move(at.first), at.second}] = note;
    m_notes = std::move(notes);
    for (Span &s : m_anchors)
        s = {s.first < 0 ? s.first : move(s.first), move(s.last)};
    for (qint64 &r : m_links)
        r = move(r);
}

QString SheetModel::deleteRows(int first, int count)
{
    if (first < 1 || count < 0)
        return Range;
    // `from` is 0-based and `end` is one past the last deleted row.
    const qint64 from = first - 1, end = from + count;
    if (count == 0)
        return {};
    // This is tested before any change, so a refused delete leaves the model untouched.
    if (dropsProtected(from, end))
        return Undeletable;
    removeRows(from, end);
    // Rows below the gap move up by its size. A bound of 100 with rows 10..14 deleted gives 10 +
    // 85 = 95, and a bound of 12 gives 10.
    m_storeBound = qMin(m_storeBound, from) + qMax<qint64>(0, m_storeBound - end);
    return {};
}

// Rows holding comments, or a shape's rows entirely, cannot be deleted.
bool SheetModel::dropsProtected(qint64 first, qint64 end) const
{
    // A span of 3..7 is protected when deleting 2..8, but not when deleting 4..6.
    for (const auto &[at, note] : m_notes)
        if (at.first >= first && at.first < end)
            return true;
    return std::any_of(m_anchors.begin(), m_anchors.end(),
                       [&](const Span &s) { return qMax<qint64>(s.first, 0) >= first && s.last < end; });
}

// Ranges lose their deleted rows and go when nothing of them is left (a merge also when one
// cell is left); a shape's deleted top
// moves down to the first row after the gap, a deleted bottom up to the last one before it.
void SheetModel::removeRows(qint64 first, qint64 end)
{
    std::map<qint64, Row> rows;
    for (auto &[r, row] : m_rows)
        if (r < first || r >= end)
            rows[afterDelete(r, first, end, -1)] = std::move(row);
    m_rows = std::move(rows);
    std::vector<Merge> merges;
    for (const Merge &m : m_merges) {
        // Merge 5..9 after deleting 3..6 (end 7) becomes 3..5. Merge 4..5 becomes 3..2 and is
        // dropped. A one-column merge shrunk to one row is dropped too.
        const Merge kept{afterDelete(m.first, first, end, first), afterDelete(m.last, first, end, first - 1),
                         m.firstCol, m.lastCol};
        if (kept.first < kept.last || (kept.first == kept.last && kept.firstCol < kept.lastCol))
            merges.push_back(kept);
    }
    m_merges = std::move(merges);
    decltype(m_notes) notes;
    for (const auto &[at, note] : m_notes)
        notes[{afterDelete(at.first, first, end, -1), at.second}] = note;
    m_notes = std::move(notes);
    for (Span &s : m_anchors)
        s = {s.first < 0 ? s.first : afterDelete(s.first, first, end, first),
             afterDelete(s.last, first, end, first - 1)};
    // Links inside the gap are erased before the remaining ones shift, so none takes the -1 of
    // `gone`.
    std::erase_if(m_links, [&](qint64 r) { return r >= first && r < end; });
    for (qint64 &r : m_links)
        r = afterDelete(r, first, end, -1);
}

QString SheetModel::saveRefusal() const
{
    // 65535 is the last 0-based row. Anything stored beyond it refuses the save. Shapes are judged
    // by their first row only.
    const qint64 last = MaxRows - 1;
    const bool rowsPast = !m_rows.empty() && m_rows.rbegin()->first > last;
    const bool mergesPast =
        std::any_of(m_merges.begin(), m_merges.end(), [&](const Merge &m) { return m.last > last; });
    const bool notesPast =
        std::any_of(m_notes.begin(), m_notes.end(), [&](const auto &n) { return n.first.first > last; });
    const bool shapesPast =
        std::any_of(m_anchors.begin(), m_anchors.end(), [&](const Span &s) { return s.first > last; });
    const bool linksPast = std::any_of(m_links.begin(), m_links.end(), [&](qint64 r) { return r > last; });
    return rowsPast || mergesPast || notesPast || shapesPast || linksPast ? TooManyRows : QString();
}

// Written as JSON text directly: a sheet filled to its last row has millions of cells, more
// than QJsonObject builds in a sensible time (under the address sanitizer above all).
QByteArray SheetModel::expectations() const
{
    JsonText json;
    json.raw("{\"cells\":[");
    // The separator is empty before the first item of each list, so no item is preceded by a comma
    // unless another came before it.
    const char *separator = "";
    for (const auto &[r, row] : m_rows)
        for (const auto &[c, cell] : row.cells) {
            json.raw(separator).raw("{\"at\":").string(cellName(r, c)).raw(",\"kind\":").string(cell.kind);
            json.raw(",\"v\":").value(cell.value);
            // An xf of -1 or beyond the known formats omits bold and rgb, leaving those fields
            // unchecked.
            if (cell.xf >= 0 && cell.xf < int(m_xfs.size())) {
                json.raw(",\"bold\":").value(m_xfs[size_t(cell.xf)].bold);
                json.raw(",\"rgb\":").value(m_xfs[size_t(cell.xf)].rgb);
            }
            json.raw("}");
            separator = ",";
        }
    json.raw("],\"merged\":[");
    separator = "";
    for (const Merge &m : m_merges) {
        json.raw(separator).string(cellName(m.first, m.firstCol) + QLatin1Char(':') +
                                   cellName(m.last, m.lastCol));
        separator = ",";
    }
    json.raw("],\"notes\":{");
    separator = "";
    for (const auto &[at, note] : m_notes) {
        json.raw(separator).string(cellName(at.first, at.second)).raw(":[").string(note.first).raw(",");
        json.string(note.second).raw("]");
        separator = ",";
    }
    return json.raw("}}").bytes();
}

QString SheetModel::text(int row, int col) const
{
    const auto r = m_rows.find(row - 1);
    if (r == m_rows.end())
        return {};
    const auto c = r->second.cells.find(col - 1);
    // Missing cells and cells of any other kind read as an empty string.
    return c != r->second.cells.end() && c->second.kind == QLatin1String("text") ? c->second.value.toString()
                                                                                 : QString();
}

std::vector<std::pair<int, int>> SheetModel::textCells() const
{
    std::vector<std::pair<int, int>> out;
    for (const auto &[r, row] : m_rows)
        for (const auto &[c, cell] : row.cells)
            if (cell.kind == QLatin1String("text") && r < MaxRows)
                out.emplace_back(int(r) + 1, c + 1);
    return out;
}

std::vector<std::pair<int, int>> SheetModel::noteCells() const
{
    std::vector<std::pair<int, int>> out;
    for (const auto &[at, note] : m_notes)
        if (at.first < MaxRows)
            out.emplace_back(int(at.first) + 1, at.second + 1);
    return out;
}

int SheetModel::lastRow() const
{
    // Link rows do not count. The highest 0-based row found, plus one, is the 1-based last row,
    // capped at MaxStore; an empty sheet gives 0.
    qint64 last = m_rows.empty() ? -1 : m_rows.rbegin()->first;
    for (const Merge &m : m_merges)
        last = qMax(last, m.last);
    for (const auto &[at, note] : m_notes)
        last = qMax(last, at.first);
    for (const Span &s : m_anchors)
        last = qMax(last, s.last);
    return int(qMin<qint64>(last + 1, MaxStore));
}
