/*
 * Writes runs into the compliance template. fill checks the count, writes the heading cells,
 * copies the model row once per run below it, and writes each run into its copy through writeRun.
 * It then deletes the model row, so the runs move up onto it.
 */
#include "core/compliance/ComplianceWorkbook.h"

#include "core/util/AppError.h"
#include "xls/Workbook.h"

namespace
{
// Heading times use RoundRun::TimeFormat, the same format as the run cells.
QString moment(const QDateTime &when)
{
    return when.toString(QLatin1String(RoundRun::TimeFormat));
}
} // namespace

void ComplianceWorkbook::fill(xls::Workbook &book, const Heading &heading, const QList<RoundRun> &runs)
{
    // This check comes before any write, so a refused book is left as it was opened.
    if (runs.size() > MaxRuns)
        throw AppError(QStringLiteral("O período tem %1 execuções de rondas e uma folha .xls só leva %2. "
                                      "Escolha um período mais curto...")
                           .arg(runs.size())
                           .arg(MaxRuns));
    book.setText(2, 2, heading.installation);
    book.setText(3, 2, QStringLiteral("%1 a %2").arg(moment(heading.from), moment(heading.to)));
    book.setText(4, 2, heading.rule.text());
    book.setText(5, 2, moment(heading.made));
    // With no runs no copy is made, and the model row is still deleted, leaving only the heading.
    if (!runs.isEmpty())
        book.insertCopies(ModelRow, ModelRow, ModelRow + 1, int(runs.size()));
    int row = ModelRow + 1;
    for (const RoundRun &run : runs)
        writeRun(book, row++, run);
    book.deleteRows(ModelRow, 1);
}

void ComplianceWorkbook::writeRun(xls::Workbook &book, int row, const RoundRun &run)
{
    const QString sep = QStringLiteral(", ");
    book.setText(row, 1, run.roundText());
    book.setText(row, 2, RunStatusText::of(run.status));
    book.setText(row, 3, moment(run.start()));
    book.setText(row, 4, moment(run.end()));
    book.setText(row, 5, run.durationText());
    book.setInteger(row, 6, run.tempo);
    book.setInteger(row, 7, run.routePoints);
    book.setInteger(row, 8, run.pointsRead);
    book.setInteger(row, 9, run.steps.size());
    book.setInteger(row, 10, run.outOfOrder);
    book.setInteger(row, 11, run.problems);
    book.setInteger(row, 12, run.fastSteps);
    book.setText(row, 13, run.missed.join(sep));
    book.setText(row, 14, run.repeated.join(sep));
    book.setText(row, 15, run.outside.join(sep));
}
