#pragma once
// The rows of a sheet in order. Position in the vector is the row number; inserting or
// removing moves pointers only, and renumbers just the rows that moved.
#include "xls/Row.h"
#include <deque>
#include <vector>

namespace xls
{

class RowStore
{
public:
    static constexpr int MaxRows = 65536;

    // The row at a 0-based position, created empty when the sheet is shorter.
    Row *at(int pos);
    int size() const { return int(m_rows.size()); }
    Row *newRow();
    void insert(int pos, const std::vector<Row *> &rows);
    // Marks the rows deleted and closes the gap.
    void remove(int pos, int count);
    const std::vector<Row *> &rows() const { return m_rows; }

private:
    void renumberFrom(int pos);
    std::deque<Row> m_pool; // stable addresses
    std::vector<Row *> m_rows;
};

} // namespace xls
