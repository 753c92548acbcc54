#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The one place that makes the ends of a day. A day runs from 00:00:00.000 to its last
// millisecond, 23:59:59.999, so that every reading of a day, however late in its last second,
// is counted on that day and on no other.
class DayBounds
{
public:
    static QTime startTime() { return QTime(0, 0); }
    static QTime endTime() { return QTime(23, 59, 59, 999); }
    static QDateTime start(const QDate &day) { return QDateTime(day, startTime()); }
    static QDateTime end(const QDate &day) { return QDateTime(day, endTime()); }
    // One bound of a period from two pickers: the calendar date of one and the time of day of
    // the other (hours to milliseconds).
    static QDateTime join(const QDateTime &date, const QDateTime &timeOfDay)
    {
        return QDateTime(date.date(), timeOfDay.time());
    }
};
