/*
 * Keeps rows in a deque, whose element addresses stay fixed as rows are appended, and orders them
 * through a vector of pointers. at, insert and remove change only that vector, and renumberFrom
 * resets pos for each row whose index moved.
 */
#include "xls/RowStore.h"
#include "xls/XlsError.h"

namespace xls
{

Row *RowStore::newRow()
{
    m_pool.emplace_back();
    return &m_pool.back();
}

Row *RowStore::at(int pos)
{
    if (pos < 0 || pos >= 4 * MaxRows)
        throw XlsError(QStringLiteral("Linha fora dos limites do livro: %1").arg(pos + 1));
    while (int(m_rows.size()) <= pos) {
        Row *r = newRow();
        r->pos = int(m_rows.size());
        m_rows.push_back(r);
    }
    return m_rows[size_t(pos)];
}

void RowStore::insert(int pos, const std::vector<Row *> &rows)
{
    // Grows the store to at least pos rows, so that pos is a valid insertion point.
    at(pos > 0 ? pos - 1 : 0);
    m_rows.insert(m_rows.begin() + pos, rows.begin(), rows.end());
    renumberFrom(pos);
}

void RowStore::remove(int pos, int count)
{
    if (pos >= size())
        return;
    // Widening to qint64 keeps pos + count from overflowing; e.g. with 10 rows, pos 8 and count 5
    // remove rows 8 and 9.
    const int end = int(qMin<qint64>(size(), qint64(pos) + count));
    for (int i = pos; i < end; ++i)
        m_rows[size_t(i)]->deleted = true;
    m_rows.erase(m_rows.begin() + pos, m_rows.begin() + end);
    renumberFrom(pos);
}

void RowStore::renumberFrom(int pos)
{
    for (size_t i = size_t(pos); i < m_rows.size(); ++i)
        m_rows[i]->pos = int(i);
}

} // namespace xls
