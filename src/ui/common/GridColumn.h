#pragma once

#include <QString>
#include <Qt>

// One column of a grid over a query: which field, under which header, aligned and formatted how.
struct GridColumn {
    GridColumn(const QString &field, const QString &header,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, const QString &format = {},
               int width = 0)
        : field(field), header(header), alignment(alignment), format(format), width(width)
    {
    }

    QString field;
    QString header;
    Qt::Alignment alignment;
    QString format; // for date-times, e.g. "dd.MM.yyyy hh:mm:ss"; empty: the value as text
    int width;      // pixels; 0 leaves it to the view
};
