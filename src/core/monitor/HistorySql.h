#pragma once

#include "core/monitor/HistoryFilter.h"

#include <QStringList>
#include <QVariantMap>

// The SQL of the readings list (MSHIST) as lines, one piece a line, with its bound values. Every
// column of the reading and of its point ("Select * from RondasHistorial, RondasPonto"), so that
// Query reads the point's installation as ApIdInstalacao_1 and leaves the photo for the row that
// asks for it. Rows of equal ordering keys come as the server returns them.
//
//     const HistorySql::Statement s = HistorySql::build(filter);
//     query.sql() = s.lines; for each (k, v) in s.params: query.setParam(k, v);
class HistorySql
{
public:
    struct Statement {
        QStringList lines;
        QVariantMap params;
    };

    static Statement build(const HistoryFilter &filter);
};
