#include "core/monitor/ReadingsWorkbook.h"

#include "xls/Workbook.h"

int ReadingsWorkbook::fill(xls::Workbook &book, const QString &installation, const QDate &date,
                           const QList<ReadingRow> &rows, const ExportProgress &progress)
{
    return fill(
        book, installation, date, int(rows.size()), [&rows](int index) { return rows.at(index); }, progress);
}

int ReadingsWorkbook::fill(xls::Workbook &book, const QString &installation, const QDate &date, int count,
                           const RowAt &rowAt, const ExportProgress &progress)
{
    book.setText(1, 1, installation);
    book.setText(3, 1, date.toString(QStringLiteral("dd.MM.yyyy")));
    const int model = FirstRow;
    // Every copy goes in at once below the model row, which then goes, and only then are the
    // readings written: a list that fills the sheet to its last row never writes past it, and one
    // insert moves the rows below once instead of once per reading.
    book.insertCopies(model, model, model + 1, count);
    book.deleteRows(model, 1);
    int written = 0;
    while (written < count) {
        // The step is the row the reading takes while the model row is still above it.
        if (progress && !progress(model + 1 + written))
            break;
        const ReadingRow row = rowAt(written);
        const int r = model + written;
        // Every time is a text of its own, kept by the workbook to the save: an exact copy leaves
        // behind the room the formatting gave it to grow, a good part of a long list's times.
        const QString formatted = row.when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        book.setText(r, 1, QString(formatted.constData(), formatted.size()));
        book.setText(r, 2, row.desc);
        book.setText(r, 3, row.problem);
        ++written;
    }
    if (written < count)
        book.deleteRows(model + written, count - written);
    return written;
}

QString ReadingsWorkbook::tooManyRows(qint64 rows)
{
    return SheetLimit::tooMany(QStringLiteral("A listagem"), rows, MaxReadings);
}
