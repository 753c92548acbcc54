#pragma once

#include "core/compliance/RoundRun.h"
#include "core/compliance/RunRule.h"
#include "core/monitor/SheetLimit.h"

#include <QList>

namespace xls
{
class Workbook;
}

// Fills the compliance template (RondasCumprimento.xls, opened in `book`): B2 the installation,
// B3 the period, B4 the run rule, B5 when it was made; from the model row 8 on, one copy a run
// with its round, status, start, end, duration, Tempo, counts and the points missed, read more
// than once and outside the route. The model row is deleted at the end.
class ComplianceWorkbook
{
public:
    static constexpr const char *TemplateName = "RondasCumprimento.xls";
    static constexpr int ModelRow = 8;
    // A sheet's rows below the model row.
    static constexpr int MaxRuns = SheetLimit::SheetRows - ModelRow;

    struct Heading {
        QString installation;
        QDateTime from;
        QDateTime to; // not included
        RunRule rule;
        QDateTime made;
    };

    // Refuses (AppError) more runs than a sheet holds, before writing anything.
    static void fill(xls::Workbook &book, const Heading &heading, const QList<RoundRun> &runs);

private:
    static void writeRun(xls::Workbook &book, int row, const RoundRun &run);
};
