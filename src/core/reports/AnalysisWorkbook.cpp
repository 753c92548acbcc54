/*
 * Writes the analysis into the opened template: the header, each day's weekday letter, counts and
 * percentage with weekend columns in blue, and one row per state copied from row 100. Each colour
 * change reads a cell's format, alters it and registers it as a new format index.
 */
#include "core/reports/AnalysisWorkbook.h"

#include "xls/Workbook.h"

namespace
{

// Rows and columns of the template.
constexpr int LettersRow = 54, AllRow = 55, WithoutProblemRow = 56, PercentRow = 57, StateLettersRow = 99;

int dayColumn(int d)
{
    // Day d = 1 falls in column 3; the state rows start one column further, at 4.
    return d + 2;
}

int stateColumn(int d)
{
    return d + 3;
}

} // namespace

void AnalysisWorkbook::writeHeader(const QString &installation, const QDate &today, const QString &title,
                                   const QString &noProblemText)
{
    m_book.setText(8, 1, installation);
    m_book.setText(45, 24, today.toString(QStringLiteral("dd.MM.yyyy")));
    m_book.setText(51, 2, title);
    m_book.setText(52, 2, noProblemText);
}

void AnalysisWorkbook::writeDays(const QVector<AnalysisDay> &days)
{
    const int blue = m_book.nearestPaletteIndex({0, 0, 255});
    for (int d = 1; d <= days.size(); ++d) {
        const AnalysisDay &day = days.at(d - 1);
        const int c = dayColumn(d);
        m_book.setText(LettersRow, c, day.DsTxt);
        m_book.setText(StateLettersRow, stateColumn(d), day.DsTxt);
        if (day.FSem)
            highlightWeekend(c, stateColumn(d), blue);
        m_book.setInteger(AllRow, c, day.Check);
        m_book.setInteger(WithoutProblemRow, c, day.Ctg);
        m_book.setInteger(PercentRow, c, percent(day.Ctg, day.Check));
    }
}

void AnalysisWorkbook::highlightWeekend(int c, int stateCol, int blue)
{
    // The three count rows take one format, built from row 55's and registered once, so rows 56
    // and 57 lose any format of their own.
    recolour(LettersRow, c, blue, true);
    xls::CellFormat counts = m_book.format(AllRow, c);
    counts.colour = quint16(blue);
    const int index = m_book.registerFormat(counts);
    for (int row = AllRow; row <= PercentRow; ++row)
        m_book.applyFormat(row, c, index);
    recolour(StateLettersRow, stateCol, blue, true);
}

void AnalysisWorkbook::recolour(int row, int col, int colour, bool boldOnly)
{
    xls::CellFormat format = m_book.format(row, col);
    format.colour = quint16(colour);
    if (boldOnly)
        format.setBoldOnly();
    m_book.applyFormat(row, col, m_book.registerFormat(format));
}

void AnalysisWorkbook::writeStates(const StateTable &states, int dayCount,
                                   const std::function<quint32(int, int)> &count)
{
    // Entry 0 is the readings without problem, so only entries 1 to n get rows; row 100 is the
    // template the copies come from and is deleted at the end.
    const int n = int(states.size()) - 1;
    if (n > 0)
        m_book.insertCopies(FirstStateRow, FirstStateRow, FirstStateRow + 1, n);
    for (int i = 1; i <= n; ++i) {
        const int row = FirstStateRow + i;
        m_book.setText(row, 1, states.at(i).Txt);
        m_book.addComment(row, 1, states.at(i).Txt, Author);
        for (int d = 1; d <= dayCount; ++d) {
            const quint32 value = count(i, d);
            // Days with no readings of a state keep the template's cell as it is and get no
            // comment.
            if (value == 0)
                continue;
            m_book.setInteger(row, stateColumn(d), value);
            m_book.addComment(row, stateColumn(d), states.at(i).Txt, Author);
        }
    }
    m_book.deleteRows(FirstStateRow, 1);
}

quint32 AnalysisWorkbook::percent(quint32 part, quint32 whole)
{
    // Rounds half to even: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38; 64 bits keep
    // part * 100 from overflowing.
    if (whole == 0)
        return 0;
    const quint64 scaled = quint64(part) * 100;
    const quint64 quotient = scaled / whole, twiceRest = 2 * (scaled % whole);
    const bool up = twiceRest > whole || (twiceRest == whole && quotient % 2 == 1);
    return quint32(quotient + (up ? 1 : 0));
}
