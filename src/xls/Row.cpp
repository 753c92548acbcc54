/*
 * Stores each cell's content in a small union whose meaning is set by its kind, and shares formula
 * bodies between copied cells through a user count. Copies add a user, moves hand the pointer
 * over, and release drops one user and deletes the body at zero. ownFormula gives a cell its own
 * body before that body is changed. Rows keep their cells sorted by column for binary search, and
 * read a new cell's default format from their stored ROW record.
 */
#include "xls/Row.h"
#include <algorithm>
#include <cstring>

namespace xls
{

Cell::Cell(const Cell &other) : col(other.col), xf(other.xf)
{
    share(other);
}

Cell &Cell::operator=(const Cell &other)
{
    // Self-assignment would otherwise release the cell's own content and then copy the blanked
    // result.
    if (this != &other) {
        release();
        col = other.col;
        xf = other.xf;
        share(other);
    }
    return *this;
}

Cell::Cell(Cell &&other) noexcept : col(other.col), xf(other.xf), m_kind(other.m_kind)
{
    takeBits(other);
    // Leaving other Blank stops its destructor from releasing the body this cell now holds.
    other.m_kind = Blank; // the body, if any, went with the bits
}

Cell &Cell::operator=(Cell &&other) noexcept
{
    if (this != &other) {
        release();
        col = other.col;
        xf = other.xf;
        m_kind = other.m_kind;
        takeBits(other);
        other.m_kind = Blank;
    }
    return *this;
}

// Whichever of the value, the number and the body the other cell holds.
void Cell::takeBits(const Cell &other)
{
    // Copying all 8 bytes of the union carries whichever member is active: value, double or
    // pointer.
    std::memcpy(static_cast<void *>(&m_number), &other.m_number, sizeof m_number);
}

void Cell::share(const Cell &other)
{
    m_kind = other.m_kind;
    takeBits(other);
    if (m_kind == Formula)
        ++m_formula->users;
}

void Cell::release()
{
    if (m_kind == Formula && --m_formula->users == 0)
        delete m_formula;
    m_kind = Blank;
    m_number = 0;
}

void Cell::set(Kind kind, quint32 value)
{
    release();
    m_kind = kind;
    m_value = value;
}

void Cell::setNumber(double number)
{
    release();
    m_kind = Number;
    m_number = number;
}

void Cell::setFormula(std::unique_ptr<FormulaCell> body)
{
    release();
    body->users = 1;
    m_formula = body.release();
    m_kind = Formula;
}

FormulaCell *Cell::ownFormula()
{
    if (m_kind == Formula && m_formula->users > 1)
        setFormula(std::make_unique<FormulaCell>(*m_formula));
    return formula();
}

Cell *Row::find(quint16 col)
{
    auto it =
        std::lower_bound(cells.begin(), cells.end(), col, [](const Cell &c, quint16 v) { return c.col < v; });
    return it != cells.end() && it->col == col ? &*it : nullptr;
}

Cell &Row::ensure(quint16 col, quint16 defaultXf)
{
    auto it =
        std::lower_bound(cells.begin(), cells.end(), col, [](const Cell &c, quint16 v) { return c.col < v; });
    if (it != cells.end() && it->col == col)
        return *it;
    Cell c;
    c.col = col;
    c.xf = defaultXf;
    // Inserting at the lower bound keeps the cells sorted; later insertions can move the vector
    // and invalidate this reference.
    return *cells.insert(it, c);
}

quint16 Row::defaultXf() const
{
    // ROW flags: fGhostDirty (bit 7 of byte 12) says ixfe (low 12 bits of bytes 14..15) applies.
    if (hasRecord && (record[12] & 0x80))
        return quint16((record[14] | (record[15] << 8)) & 0x0FFF);
    return 15;
}

} // namespace xls
