#pragma once
// One call of the randomized check on the workbook engine, with its arguments as given
// (rows and columns counted from 1, out-of-range values included).
#include <QList>
#include <QPair>
#include <QString>

struct Edit {
    enum Kind { Text, Integer, Comment, Insert, Delete, Format, ApplyXf, Read };
    Kind kind = Read;
    int row = 0, col = 0;   // the cell; for Insert and Delete: first row
    int last = 0, dest = 0; // Insert
    int count = 0;          // Insert, Delete
    qint64 number = 0;      // Integer; ApplyXf: the format index
    QString text, author;   // Text, Comment
    bool bold = false;      // Format: bold, the colour nearest to rgb, on the cells
    int rgb[3] = {0, 0, 0};
    QList<QPair<int, int>> cells;

    // The call as C++, texts shortened: enough to follow a failing case.
    QString describe() const;
};
