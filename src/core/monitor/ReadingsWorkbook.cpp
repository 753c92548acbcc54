#include "core/monitor/ReadingsWorkbook.h"

#include "xls/Workbook.h"

#include <QLocale>

namespace
{
// Copies of the model row go in by blocks: one insert per reading would move every row below it
// each time.
constexpr int Block = 512;
} // namespace

int ReadingsWorkbook::fill(xls::Workbook &book, const QString &installation, const QDate &date,
                           const QList<ReadingRow> &rows, const ExportProgress &progress)
{
    book.setText(1, 1, installation);
    book.setText(3, 1, date.toString(QStringLiteral("dd.MM.yyyy")));
    const int model = FirstRow;
    int r = model + 1;
    int copies = 0; // inserted copies not yet written
    int written = 0;
    for (const ReadingRow &row : rows) {
        if (progress && !progress(r))
            break;
        if (copies == 0) {
            copies = int(qMin<qsizetype>(Block, rows.size() - written));
            book.insertCopies(model, model, r, copies);
        }
        book.setText(r, 1, row.when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        book.setText(r, 2, row.desc);
        book.setText(r, 3, row.problem);
        --copies;
        ++written;
        ++r;
    }
    if (copies > 0)
        book.deleteRows(r, copies);
    book.deleteRows(model, 1);
    return written;
}

QString ReadingsWorkbook::tooManyRows(qint64 rows)
{
    if (rows <= MaxReadings)
        return {};
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    return QStringLiteral("A listagem tem %1 registos e uma folha .xls só leva %2 linhas (até %3 registos). "
                          "Escolha um período mais curto...")
        .arg(pt.toString(rows), pt.toString(SheetRows), pt.toString(MaxReadings));
}
