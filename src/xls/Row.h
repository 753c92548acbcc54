#pragma once
// Rows are stable handles: a reference to a row (a formula, a merge, a comment's anchor)
// holds a Row pointer and learns the row's number only at save, so that inserting or deleting
// rows never rewrites the references themselves.
#include <QByteArray>
#include <array>
#include <memory>
#include <vector>

namespace xls
{

struct Row;

// A row reference inside a formula token: where the token sits and the rows it names.
struct RefSlot {
    quint16 at = 0; // offset of the token in rgce
    Row *first = nullptr;
    Row *last = nullptr; // == first for single-cell tokens
    bool firstRelative = false;
    bool lastRelative = false;
};

struct FormulaCell {
    QByteArray fixed; // cached value (8), flags (2), chn (4)
    QByteArray rgce;
    QByteArray rgcb;
    QByteArray cachedString; // payload of the STRING record after it, if any
    std::vector<RefSlot> refs;
    int users = 0; // the cells holding this body: copies of a cell share it
};

class Cell
{
public:
    enum Kind : quint8 { Blank, Rk, Number, Sst, BoolErr, Formula };
    quint16 col = 0;
    quint16 xf = 15;

    Cell() = default;
    Cell(const Cell &other);
    Cell &operator=(const Cell &other);
    Cell(Cell &&other) noexcept;
    Cell &operator=(Cell &&other) noexcept;
    ~Cell() { release(); }

    Kind kind() const { return m_kind; }
    quint32 value() const { return m_value; }  // RK bits, SST index or BOOLERR bytes
    double number() const { return m_number; } // a Number cell's
    FormulaCell *formula() const { return m_kind == Formula ? m_formula : nullptr; }

    // A Blank, Rk, Sst or BoolErr cell; a formula held before goes.
    void set(Kind kind, quint32 value);
    void setNumber(double number);
    // The cell takes the body over, shared with its later copies.
    void setFormula(std::unique_ptr<FormulaCell> body);
    // A formula cell gets a body of its own, no longer shared with the cells it was copied from.
    FormulaCell *ownFormula();

private:
    void release();
    void share(const Cell &other);
    void takeBits(const Cell &other);

    Kind m_kind = Blank;
    // A cell holds one of these, as its kind says: a long list's sheet has a cell per column of
    // every row, so the three share their bytes.
    union {
        quint32 m_value;
        double m_number = 0;
        FormulaCell *m_formula;
    };
};
static_assert(sizeof(Cell) <= 16, "a cell stays small: sheets hold tens of thousands of them");

struct Row {
    int pos = 0; // current 0-based position, kept by RowStore
    bool deleted = false;
    bool hasRecord = false;
    std::array<quint8, 16> record{}; // the ROW payload as read: height, flags, row format
    std::vector<Cell> cells;         // sorted by column

    Cell *find(quint16 col);
    Cell &ensure(quint16 col, quint16 defaultXf);
    bool isEmpty() const { return !hasRecord && cells.empty(); }
    // The XF a new cell of this row takes: the row's own format when it has one.
    quint16 defaultXf() const;
};

} // namespace xls
