#pragma once

#include "core/monitor/ExportProgress.h"
#include "core/monitor/ReadingRow.h"
#include "core/monitor/SheetLimit.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace xls
{
class Workbook;
}

// Fills the readings template (RondasPnts.xls, opened in `book`): A1 the installation, A3 the date
// "dd.mm.yyyy", then one copy of the model row 6 per reading, in order, with A the time
// "dd.mm.yyyy hh:mm:ss", B the point and C the problem text; the model row is deleted at the end,
// so the first reading lands on row 6. Every value is text.
//
//     xls::Workbook book; book.open(template);
//     ReadingsWorkbook::fill(book, name, QDate::currentDate(), rows);
//     WorkbookFile::saveReplacing(book, path);
class ReadingsWorkbook
{
public:
    static constexpr const char *TemplateName = "RondasPnts.xls";
    static constexpr int FirstRow = 6;
    // The most readings a sheet takes below the header rows: the last lands on its last row.
    static constexpr int MaxReadings = SheetLimit::SheetRows - FirstRow + 1;

    // The reading at a 0-based position, asked for once per reading, in order.
    using RowAt = std::function<ReadingRow(int index)>;

    // Returns the number of readings written (fewer when progress stopped the export).
    static int fill(xls::Workbook &book, const QString &installation, const QDate &date,
                    const QList<ReadingRow> &rows, const ExportProgress &progress = {});
    // The same from `count` readings fetched one at a time: an open list of tens of thousands
    // of readings need not be copied whole beside the workbook.
    static int fill(xls::Workbook &book, const QString &installation, const QDate &date, int count,
                    const RowAt &rowAt, const ExportProgress &progress = {});
    // The message for a list longer than a sheet takes, empty when it fits.
    static QString tooManyRows(qint64 rows);
};
