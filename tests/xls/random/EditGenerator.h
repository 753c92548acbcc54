#pragma once
// Random edits for the randomized check, drawn around what the model's sheet holds: mostly
// valid calls near its rows; now and then texts across record boundaries or at the length
// limit, rows at the sheet's end, copies up to the last row, and arguments out of every range.
#include "Edit.h"
#include "SheetModel.h"
#include <random>

class EditGenerator
{
public:
    explicit EditGenerator(std::mt19937_64 &rng) : m_rng(rng) {}
    Edit next(const SheetModel &model);

private:
    int below(int n) { return int(m_rng() % quint64(qMax(n, 1))); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    template <typename T, size_t N> T oneOf(const T (&values)[N]) { return values[below(int(N))]; }
    int row(const SheetModel &model);
    int rowOnSheet(const SheetModel &model);
    int col();
    QString text();
    QString author();
    qint64 number();
    Edit cellEdit(Edit::Kind kind, const SheetModel &model);
    Edit insert(const SheetModel &model);
    Edit remove(const SheetModel &model);
    Edit format(const SheetModel &model);

    std::mt19937_64 &m_rng;
};
