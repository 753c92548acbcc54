#include "EditGenerator.h"
#include <climits>

Edit EditGenerator::next(const SheetModel &model)
{
    const int pick = below(100);
    if (pick < 26)
        return cellEdit(Edit::Text, model);
    if (pick < 35)
        return cellEdit(Edit::Integer, model);
    if (pick < 47)
        return cellEdit(Edit::Comment, model);
    if (pick < 63)
        return insert(model);
    if (pick < 76)
        return remove(model);
    if (pick < 84)
        return format(model);
    return cellEdit(pick < 90 ? Edit::ApplyXf : Edit::Read, model);
}

// Mostly a row near the sheet's content, sometimes at the sheet's end or out of range.
int EditGenerator::row(const SheetModel &model)
{
    if (chance(0.86))
        return rowOnSheet(model);
    if (chance(0.6))
        return SheetModel::MaxRows - 6 + below(7);
    return oneOf({0, -1, SheetModel::MaxRows + 1, 70000, INT_MIN, INT_MAX});
}

int EditGenerator::rowOnSheet(const SheetModel &model)
{
    return 1 + below(qMin(model.lastRow() + 6, SheetModel::MaxRows));
}

int EditGenerator::col()
{
    return chance(0.93) ? 1 + below(30)
                        : oneOf({0, SheetModel::MaxCols, SheetModel::MaxCols + 1, -3, INT_MAX});
}

// Short texts mostly; then texts that cross one or more record boundaries, texts at and just
// past the 32,767-character limit, and now and then past 65,535. One-byte characters only
// or mixed with two-byte ones and pairs.
QString EditGenerator::text()
{
    static const QString narrow[] = {"a", "Ronda ", "ção", "Z9", " ", "ponto", "ÿ", "Ü", "\n"};
    static const QString wide[] = {"€", "🚨", "ção", "a", "Ω"};
    if (chance(0.08))
        return {};
    const double p = std::uniform_real_distribution<double>(0, 1)(m_rng);
    const int units = p < 0.70    ? 1 + below(30)
                      : p < 0.88  ? 30 + below(3000)
                      : p < 0.96  ? 8000 + below(12000)
                      : p < 0.985 ? SheetModel::MaxText - below(3)
                      : p < 0.995 ? SheetModel::MaxText + 1 + below(40)
                                  : 65536 + below(3);
    const bool mixed = chance(0.6);
    QString s;
    while (s.size() < units)
        s += mixed ? oneOf(wide) : oneOf(narrow);
    s.truncate(units);
    if (s.back().isHighSurrogate())
        s.back() = QLatin1Char('x');
    return s;
}

QString EditGenerator::author()
{
    static const QString authors[] = {"",
                                      "R",
                                      "Rondas",
                                      "Vigilante da noite",
                                      "Ção €",
                                      QString("a").repeated(53) + "🚨",
                                      QString("b").repeated(60)};
    return oneOf(authors);
}

qint64 EditGenerator::number()
{
    const qint64 rk = qint64(1) << 29;
    const qint64 edges[] = {0, -1, rk - 1, rk, -rk, -rk - 1, qint64(1) << 53, LLONG_MIN, LLONG_MAX};
    return chance(0.7) ? qint64(below(2000)) - 1000 : oneOf(edges);
}

Edit EditGenerator::cellEdit(Edit::Kind kind, const SheetModel &model)
{
    Edit e;
    e.kind = kind;
    e.row = row(model);
    e.col = col();
    // Cells that already hold a text or a comment, to be written over.
    const auto existing = kind == Edit::Comment ? model.noteCells() : model.textCells();
    if (!existing.empty() && chance(kind == Edit::Read ? 0.8 : 0.2))
        std::tie(e.row, e.col) = existing[size_t(below(int(existing.size())))];
    if (kind == Edit::Text || kind == Edit::Comment)
        e.text = text();
    if (kind == Edit::Comment)
        e.author = author();
    if (kind == Edit::Integer)
        e.number = number();
    if (kind == Edit::ApplyXf)
        e.number = chance(0.9) ? below(model.formatCount() + 3) : oneOf({-1, 0x10000 + 15, 4050});
    if (kind == Edit::Read) { // reading is checked, not its refusals
        e.row = qBound(1, e.row, SheetModel::MaxRows);
        e.col = qBound(1, e.col, SheetModel::MaxCols);
    }
    return e;
}

Edit EditGenerator::insert(const SheetModel &model)
{
    Edit e;
    e.kind = Edit::Insert;
    const int rows = model.lastRow();
    e.row = 1 + below(rows + 2);
    const int len = 1 + (chance(0.7) ? below(3) : below(14));
    e.last = e.row + len - 1;
    e.dest = 1 + below(rows + 6);
    e.count = chance(0.08) ? 0 : chance(0.9) ? 1 + below(3) : 4 + below(30);
    if (chance(0.004)) // up to about the sheet's last row
        e.count = qMax(1, (SheetModel::MaxRows - rows + below(7) - 3) / len);
    // The engine refuses copies past four sheets' worth of rows; stay clearly on either side.
    while (e.count > 0 && model.storeBound() + qint64(len) * e.count > SheetModel::MaxStore)
        e.count /= 2;
    if (chance(0.03)) {
        switch (below(6)) {
        case 0:
            e.row = 0;
            break;
        case 1:
            e.last = e.row - 1;
            break;
        case 2:
            e.dest = INT_MIN;
            break;
        case 3:
            e.count = -1;
            break;
        case 4:
            e.row = 1, e.last = INT_MAX, e.count = 1;
            break;
        default:
            e.count = INT_MAX;
            break;
        }
    }
    return e;
}

Edit EditGenerator::remove(const SheetModel &model)
{
    Edit e;
    e.kind = Edit::Delete;
    e.row = 1 + below(model.lastRow() + 3);
    e.count = chance(0.07) ? 0 : chance(0.1) ? INT_MAX : chance(0.05) ? 100 + below(70000) : 1 + below(6);
    if (chance(0.03))
        (chance(0.5) ? e.row : e.count) = oneOf({0, -1, INT_MIN});
    return e;
}

// A cell's format made bold or not, in the palette colour nearest to one of a few colours,
// applied to a few cells on the sheet.
Edit EditGenerator::format(const SheetModel &model)
{
    static const int colours[][3] = {{0, 0, 255},   {255, 0, 0},  {0, 128, 0},
                                     {200, 30, 30}, {18, 52, 86}, {0, 0, 0}};
    Edit e;
    e.kind = Edit::Format;
    e.row = rowOnSheet(model);
    e.col = 1 + below(30);
    e.bold = chance(0.5);
    const int c = below(int(std::size(colours)));
    std::copy(colours[c], colours[c] + 3, e.rgb);
    for (int i = 0, n = 1 + below(3); i < n; ++i)
        e.cells.append({rowOnSheet(model), 1 + below(30)});
    return e;
}
