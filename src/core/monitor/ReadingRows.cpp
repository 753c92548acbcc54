/*
 * Builds export rows from a readings list by index through valueAt, with each row's problem text
 * supplied by the caller's function.
 */
#include "core/monitor/ReadingRows.h"

#include "core/db/Query.h"

QList<ReadingRow> ReadingRows::of(const Query &list, const ProblemText &problem)
{
    QList<ReadingRow> rows;
    // There is one export row per record, so the list is sized once.
    rows.reserve(list.recordCount());
    for (int row = 0; row < list.recordCount(); ++row)
        rows << at(list, row, problem);
    return rows;
}

ReadingRow ReadingRows::at(const Query &list, int row, const ProblemText &problem)
{
    return ReadingRow{list.valueAt(row, QStringLiteral("DataPontoLido")).toDateTime(),
                      list.valueAt(row, QStringLiteral("DescLocal")).toString(), problem(list, row)};
}
