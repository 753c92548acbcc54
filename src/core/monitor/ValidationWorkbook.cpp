#include "core/monitor/ValidationWorkbook.h"

#include "xls/Workbook.h"

int ValidationWorkbook::fill(xls::Workbook &book, const QString &installation, const QDate &date,
                             const QString &round, const QList<ValidationRow> &rows,
                             const ExportProgress &progress)
{
    book.setText(45, 24, date.toString(QStringLiteral("dd.MM.yyyy")));
    book.setText(8, 1, installation);
    book.setText(47, 1, round);
    const int firstModel = 49;
    int d = 1;
    int r = 53;
    for (const ValidationRow &row : rows) {
        if (progress && !progress(d))
            break;
        const int model = firstModel + qMax(0, row.status);
        book.insertCopies(model, model, r, 1);
        book.setText(r, 4, row.timeText);
        book.setText(r, 10, row.desc);
        book.setText(r, 22, row.problem);
        ++d;
        ++r;
    }
    book.deleteRows(firstModel, 3);
    return d - 1;
}
