#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The one place that makes the ends of a day. A day runs from 00:00:00.000 to its last
// millisecond, 23:59:59.999, so that every reading of a day, however late in its last second,
// is counted on that day and on no other.
//
// Statements never compare with that last millisecond: they bind a period half-open, from its
// start to before the first instant after the second that holds its end (`>= start AND <
// after(end)`). The bound is then a whole second, which every column type keeps as it is, also
// SQL Server's DATETIME, which rounds to 1/300 s and would turn 23:59:59.999 into the next
// midnight; and a period given to the second (a picker's 20:00:00) holds all of that second.
class DayBounds
{
public:
    static QTime startTime() { return QTime(0, 0); }
    static QTime endTime() { return QTime(23, 59, 59, 999); }
    static QDateTime start(const QDate &day) { return QDateTime(day, startTime()); }
    static QDateTime end(const QDate &day) { return QDateTime(day, endTime()); }
    // The exclusive bound that follows the end: the start of the next second.
    static QDateTime after(const QDateTime &end)
    {
        const QTime t = end.time();
        return QDateTime(end.date(), QTime(t.hour(), t.minute(), t.second())).addSecs(1);
    }
    // One bound of a period from two pickers: the calendar date of one and the time of day of
    // the other (hours to milliseconds).
    static QDateTime join(const QDateTime &date, const QDateTime &timeOfDay)
    {
        return QDateTime(date.date(), timeOfDay.time());
    }
};
