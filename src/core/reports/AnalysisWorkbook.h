#pragma once

#include "core/reports/AnalysisDay.h"
#include "core/reports/StateEntry.h"

#include <QDate>
#include <functional>

namespace xls
{
class Workbook;
}

// The cells of the analysis in its template: the header, the day rows 54 to 57 and 99, and one
// state row per state, copied from row 100, which goes once they are written.
class AnalysisWorkbook
{
public:
    static constexpr int FirstStateRow = 100;
    // The comments' author, as the spreadsheet shows it above each comment's text.
    static inline const QString Author = QStringLiteral("Rondas");

    explicit AnalysisWorkbook(xls::Workbook &workbook) : m_book(workbook) {}

    void writeHeader(const QString &installation, const QDate &today, const QString &title,
                     const QString &noProblemText);
    void writeDays(const QVector<AnalysisDay> &days);
    // count(i, d): the readings of state i on day d, both from 1.
    void writeStates(const StateTable &states, int dayCount, const std::function<quint32(int, int)> &count);

    // Whole percent of part in whole, halves to the even neighbour; 0 of nothing is 0.
    static quint32 percent(quint32 part, quint32 whole);

private:
    void highlightWeekend(int dayColumn, int stateColumn, int blue);
    void recolour(int row, int col, int colour, bool boldOnly);

    xls::Workbook &m_book;
};
