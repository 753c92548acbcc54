#pragma once

#include "core/monitor/ReadingRow.h"

#include <QList>
#include <functional>

class Query;

// The readings export's rows from an open readings list, read without moving its cursor; the
// problem text of each row comes from the caller (the window's calculated column, or the problem
// table for the report command).
class ReadingRows
{
public:
    using ProblemText = std::function<QString(const Query &list, int row)>;

    static QList<ReadingRow> of(const Query &list, const ProblemText &problem);
    // One row, for filling a workbook straight from the list without holding every row twice.
    static ReadingRow at(const Query &list, int row, const ProblemText &problem);
};
