#pragma once

#include <QDate>
#include <QDateTime>

// A day runs from its first millisecond to its last, both included, so that a period made of
// whole days holds every reading of its days and nothing of the next.
class DayBounds
{
public:
    static QDateTime start(const QDate &day) { return QDateTime(day, QTime(0, 0)); }
    static QDateTime end(const QDate &day) { return QDateTime(day, QTime(23, 59, 59, 999)); }
};
