#include "xls/Worksheet.h"
#include "xls/XlsError.h"

namespace xls
{
namespace
{

// After rows were removed at position `gap`, a range end on a deleted row moves to the
// nearest surviving row inside the range. Returns false when nothing of the range survives.
bool survive(Row *&first, Row *&last, RowStore &rows, int gap)
{
    if (first->deleted)
        first = rows.at(gap);
    if (last->deleted) {
        if (gap == 0)
            return false;
        last = rows.at(gap - 1);
    }
    return first->pos <= last->pos;
}

// A top-less anchor's bottom on a deleted row moves up to the row above the gap; with no row
// above, all of the box is gone.
bool surviveBottom(Span &s, RowStore &rows, int gap)
{
    if (s.first->deleted) {
        if (gap == 0)
            return false;
        s.first = s.last = rows.at(gap - 1);
    }
    return true;
}

} // namespace

Cell &Worksheet::cell(int row, int col)
{
    Row *r = m_rows.at(row);
    return r->ensure(quint16(col), r->defaultXf());
}

Cell *Worksheet::findCell(int row, int col)
{
    return row < m_rows.size() ? m_rows.at(row)->find(quint16(col)) : nullptr;
}

quint16 Worksheet::xfAt(int row, int col)
{
    if (Cell *c = findCell(row, col))
        return c->xf;
    return row < m_rows.size() ? m_rows.at(row)->defaultXf() : 15;
}

Row *Worksheet::cloneRow(const Row &src, int copyPos, std::vector<CopiedFormula> &copied)
{
    Row *r = m_rows.newRow();
    r->hasRecord = src.hasRecord;
    r->record = src.record;
    r->cells = src.cells;
    for (Cell &c : r->cells)
        if (FormulaCell *body = c.ownFormula()) {
            // Relative rows keep their distance from the source row as it is before the insert.
            CopiedFormula f{body, copyPos, {}};
            for (const RefSlot &s : body->refs)
                f.offsets.emplace_back(s.first->pos - src.pos, s.last->pos - src.pos);
            copied.push_back(std::move(f));
        }
    return r;
}

void Worksheet::insertCopies(int first, int last, int dest, int count)
{
    if (first < 0 || last < first || dest < 0 || count < 0)
        throw XlsError(QStringLiteral("Intervalo de linhas inválido."));
    if (count == 0)
        return;
    const int len = last - first + 1;
    if (qint64(m_rows.size()) + qint64(len) * count > 4 * RowStore::MaxRows)
        throw XlsError(QStringLiteral("O livro excede 65536 linhas."));
    m_rows.at(qMax(last, dest));
    const std::vector<PlacedMerge> merges = mergesWithin(first, last);
    const std::vector<const Merge *> around = mergesAround(dest);
    refuseMergesInMerges(merges, around);
    if (!around.empty()) // they grow around the copies
        m_mergeRows += len * count;
    std::vector<Row *> clones;
    clones.reserve(size_t(len) * size_t(count));
    std::vector<CopiedFormula> formulas;
    for (int k = 0; k < count; ++k)
        for (int i = first; i <= last; ++i)
            clones.push_back(cloneRow(*m_rows.at(i), dest + k * len + (i - first), formulas));
    m_rows.insert(dest, clones);
    for (const CopiedFormula &f : formulas)
        retarget(f);
    for (int k = 0; k < count; ++k)
        for (const PlacedMerge &m : merges) {
            const int top = dest + k * len + m.offset;
            addMerge({m_rows.at(top), m_rows.at(top + m.height - 1), m.merge.firstCol, m.merge.lastCol});
        }
}

// A copied formula's relative rows keep their distance from the formula's row; absolute rows
// keep pointing where they did. A distance that leaves the sheet becomes #REF!.
void Worksheet::retarget(const CopiedFormula &copy)
{
    FormulaCell *f = copy.formula;
    size_t n = 0;
    std::erase_if(f->refs, [&](RefSlot &s) {
        const auto [da, db] = copy.offsets[n++];
        const int a = s.firstRelative ? copy.copyPos + da : s.first->pos;
        const int b = s.lastRelative ? copy.copyPos + db : s.last->pos;
        if (a < 0 || b < 0 || a >= RowStore::MaxRows || b >= RowStore::MaxRows) {
            FormulaRefs::markError(f->rgce, s.at);
            return true;
        }
        s.first = m_rows.at(a);
        s.last = m_rows.at(b);
        return false;
    });
}

// The merges lying wholly in rows first..last, placed as they are before the insert: once the
// rows have moved, a merge at or below the destination no longer tells where it was.
std::vector<Worksheet::PlacedMerge> Worksheet::mergesWithin(int first, int last) const
{
    std::vector<PlacedMerge> found;
    for (int i = first; i <= last; ++i) {
        auto range = m_mergesByFirst.equal_range(m_rows.rows()[size_t(i)]);
        for (auto it = range.first; it != range.second; ++it) {
            const Merge &m = m_merges[it->second];
            if (m.last->pos <= last)
                found.push_back({m, i - first, m.last->pos - i + 1});
        }
    }
    return found;
}

// The merges that rows inserted at `dest` go strictly inside: first row above `dest`, last row at
// or below it. Such a merge starts at most m_mergeRows rows above `dest`, so only those rows are
// looked at: a sheet that grows by one copied row at a time, each with its merges, would
// otherwise walk every merge for every copy.
std::vector<const Merge *> Worksheet::mergesAround(int dest) const
{
    std::vector<const Merge *> around;
    const int last = qMin(dest, m_rows.size());
    for (int pos = qMax(0, dest - m_mergeRows); pos < last; ++pos) {
        auto range = m_mergesByFirst.equal_range(m_rows.rows()[size_t(pos)]);
        for (auto it = range.first; it != range.second; ++it)
            if (m_merges[it->second].last->pos >= dest)
                around.push_back(&m_merges[it->second]);
    }
    return around;
}

// A merge that rows go into strictly inside grows around all the copies; a copied merge in its
// columns would overlap it, which readers refuse.
void Worksheet::refuseMergesInMerges(const std::vector<PlacedMerge> &copied,
                                     const std::vector<const Merge *> &around) const
{
    for (const Merge *m : around)
        for (const PlacedMerge &c : copied)
            if (c.merge.firstCol <= m->lastCol && m->firstCol <= c.merge.lastCol)
                throw XlsError(
                    QStringLiteral("As cópias poriam células unidas dentro de outras células unidas."));
}

void Worksheet::addMerge(const Merge &m)
{
    m_mergesByFirst.emplace(m.first, m_merges.size());
    m_merges.push_back(m);
    m_mergeRows = qMax(m_mergeRows, m.last->pos - m.first->pos);
}

void Worksheet::indexMerges()
{
    m_mergesByFirst.clear();
    m_mergeRows = 0;
    for (size_t i = 0; i < m_merges.size(); ++i) {
        m_mergesByFirst.emplace(m_merges[i].first, i);
        m_mergeRows = qMax(m_mergeRows, m_merges[i].last->pos - m_merges[i].first->pos);
    }
}

void Worksheet::fixFormulaRefs(QByteArray &rgce, std::vector<RefSlot> &refs, int gap)
{
    std::erase_if(refs, [&](RefSlot &s) {
        if (!s.first->deleted && !s.last->deleted)
            return false;
        if (FormulaRefs::isArea(rgce, s.at) && survive(s.first, s.last, m_rows, gap))
            return false;
        FormulaRefs::markError(rgce, s.at);
        return true;
    });
}

bool Worksheet::fixItem(SheetItem &item, int gap)
{
    if (item.rgceAt >= 0) {
        QByteArray rgce = item.rec.data.mid(item.rgceAt);
        fixFormulaRefs(rgce, item.refs, gap);
        item.rec.data = item.rec.data.left(item.rgceAt) + rgce;
    }
    std::vector<Span> kept;
    for (Span &s : item.spans) {
        const bool alive = s.topless()     ? surviveBottom(s, m_rows, gap)
                           : s.offLast < 0 ? !s.first->deleted
                                           : survive(s.first, s.last, m_rows, gap);
        if (alive)
            kept.push_back(s);
        else if (item.whenGone == SheetItem::Refuse)
            throw XlsError(QStringLiteral("Não é possível apagar linhas que têm comentários, gráficos ou "
                                          "formatação condicional."));
        else if (item.role != SheetItem::PageBreaks)
            return false;
    }
    item.spans = std::move(kept);
    return true;
}

void Worksheet::deleteRows(int first, int count)
{
    if (first < 0 || count < 0)
        throw XlsError(QStringLiteral("Intervalo de linhas inválido."));
    if (count == 0 || first >= m_rows.size())
        return;
    // Check the refusals first, so that a refused delete changes nothing. The count may reach
    // past the sheet (INT_MAX: everything from `first` on), so the end is taken in 64 bits.
    const int end = int(qMin<qint64>(m_rows.size(), qint64(first) + count));
    for (const SheetItem &item : m_items)
        if (item.whenGone == SheetItem::Refuse && !item.dropped)
            for (const Span &s : item.spans) {
                const int b = s.offLast < 0 ? s.first->pos : s.last->pos;
                const int a = s.topless() ? 0 : s.first->pos;
                if (a >= first && b < end)
                    throw XlsError(QStringLiteral("Não é possível apagar linhas que têm comentários, "
                                                  "gráficos ou formatação condicional."));
            }
    m_rows.remove(first, count);
    for (Row *r : m_rows.rows())
        for (Cell &c : r->cells)
            if (FormulaCell *f = c.formula())
                fixFormulaRefs(f->rgce, f->refs, first);
    for (ExternalRefs &e : m_external)
        fixFormulaRefs(*e.rgce, *e.refs, first);
    for (SheetItem &item : m_items)
        if (!item.dropped && !fixItem(item, first))
            item.dropped = true;
    // A merge left with one cell is no merge: readers drop or rewrite it.
    std::erase_if(m_merges, [&](Merge &m) {
        return !survive(m.first, m.last, m_rows, first) || (m.first == m.last && m.firstCol == m.lastCol);
    });
    indexMerges();
}

} // namespace xls
