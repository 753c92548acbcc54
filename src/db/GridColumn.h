#pragma once

#include <QString>
#include <Qt>

// One column of a grid over a query: which field, under which header, aligned and formatted how.
struct GridColumn {
    QString field;
    QString header;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString format; // for date-times, e.g. "dd.MM.yyyy hh:mm:ss"; empty: the value as text
    int width = 0;  // pixels; 0 leaves it to the view
};
