#pragma once

#include <QString>
#include <Qt>

// One column of a grid over a query: which field, under which header, aligned and formatted how.
struct GridColumn {
    GridColumn(const QString &fieldName, const QString &headerText,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QString &textFormat = {},
               int pixels = 0)
        : field(fieldName), header(headerText), alignment(align), format(textFormat), width(pixels)
    {
    }

    QString field;
    QString header;
    Qt::Alignment alignment;
    QString format; // for date-times, e.g. "dd.MM.yyyy hh:mm:ss"; empty: the value as text
    int width;      // pixels; 0 leaves it to the view
};
