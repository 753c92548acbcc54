#pragma once

#include "core/monitor/ExportProgress.h"
#include "core/monitor/SheetLimit.h"
#include "core/monitor/ValidationRow.h"

#include <QDate>
#include <QList>
#include <QString>

namespace xls
{
class Workbook;
}

// Fills the validation template (RondasValidacao.xls, opened in `book`): X45 the date
// "dd.mm.yyyy", A8 the installation, A47 the round; for each grid row, in order, a copy of the
// model row of its status (49 not read, 50 read, 51 read with a problem; a row never filled counts
// as not read) from row 53 on, with D the time text, J the point and V the problem text. The three
// model rows are deleted at the end, so the first grid row lands on row 50. Every value is text.
class ValidationWorkbook
{
public:
    static constexpr const char *TemplateName = "RondasValidacao.xls";
    // The most grid rows a sheet takes: the first lands on row 50, the last on the sheet's last.
    static constexpr int MaxRows = SheetLimit::SheetRows - 50 + 1;

    // Returns the number of grid rows written (fewer when progress stopped the export).
    static int fill(xls::Workbook &book, const QString &installation, const QDate &date, const QString &round,
                    const QList<ValidationRow> &rows, const ExportProgress &progress = {});
    // The message for a grid longer than a sheet takes, empty when it fits.
    static QString tooManyRows(qint64 rows);
};
