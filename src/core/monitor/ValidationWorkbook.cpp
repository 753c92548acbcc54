#include "core/monitor/ValidationWorkbook.h"

#include "xls/Workbook.h"

namespace
{

constexpr int FirstModel = 49; // the models of "not read", "read" and "read with a problem"
constexpr int Models = 3;
constexpr int FirstCopy = FirstModel + Models + 1; // below the row that stays as it is

int modelOf(const ValidationRow &row)
{
    return FirstModel + qMax(0, row.status);
}

// One copy of its status's model per row, in order; a run of rows of one status in one insert.
void insertCopies(xls::Workbook &book, const QList<ValidationRow> &rows)
{
    int r = FirstCopy;
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i + 1;
        while (j < rows.size() && modelOf(rows[j]) == modelOf(rows[i]))
            ++j;
        book.insertCopies(modelOf(rows[i]), modelOf(rows[i]), r, int(j - i));
        r += int(j - i);
        i = j;
    }
}

} // namespace

int ValidationWorkbook::fill(xls::Workbook &book, const QString &installation, const QDate &date,
                             const QString &round, const QList<ValidationRow> &rows,
                             const ExportProgress &progress)
{
    book.setText(45, 24, date.toString(QStringLiteral("dd.MM.yyyy")));
    book.setText(8, 1, installation);
    book.setText(47, 1, round);
    // The copies go in first and the models go before any row is written, so that a grid that
    // fills the sheet to its last row never writes past it.
    insertCopies(book, rows);
    book.deleteRows(FirstModel, Models);
    const int first = FirstCopy - Models;
    int written = 0;
    for (const ValidationRow &row : rows) {
        if (progress && !progress(written + 1))
            break;
        const int r = first + written;
        book.setText(r, 4, row.timeText);
        book.setText(r, 10, row.desc);
        book.setText(r, 22, row.problem);
        ++written;
    }
    if (written < rows.size())
        book.deleteRows(first + written, int(rows.size()) - written);
    return written;
}

QString ValidationWorkbook::tooManyRows(qint64 rows)
{
    return SheetLimit::tooMany(QStringLiteral("A validação"), rows, MaxRows);
}
