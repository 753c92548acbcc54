#include "core/util/DateDiff.h"

#include "core/util/EInvalidPeriod.h"

qint32 DateDiff(quint16 period, const QDateTime &start, const QDateTime &end)
{
    // Both moments are read as they stand, never moved into one time zone: the day counts this replaces
    // carried no zone, only the wall-clock date and time.
    const QDate d1 = start.date(), d2 = end.date();
    const QTime t1 = start.time(), t2 = end.time();
    // The calendar days between the dates are what truncating the desktop day count of each moment gives,
    // also before 30 December 1899, where that count is negative but its whole part is still the date.
    const qint64 days = d1.daysTo(d2);
    const qint64 hours = t2.hour() - t1.hour();
    const qint64 minutes = t2.minute() - t1.minute();
    const qint64 seconds = t2.second() - t1.second();

    qint64 result = 0;
    switch (period) {
    case 1:
        result = days * 86400 + hours * 3600 + minutes * 60 + seconds;
        break;
    case 2:
        result = days * 1440 + hours * 60 + minutes;
        break;
    case 3:
        result = days * 24 + hours;
        break;
    case 4:
        result = days;
        break;
    case 5:
        result = days / 7;
        break;
    case 6:
        result = qint64(d2.year() - d1.year()) * 12 + (d2.month() - d1.month());
        break;
    case 7:
        result = d2.year() - d1.year();
        break;
    default:
        throw EInvalidPeriod(QStringLiteral("Invalid Period Assigned To DateDiff"));
    }
    // The result is 32-bit: seconds over more than 68 years wrap around, as the 32-bit arithmetic always did.
    return static_cast<qint32>(result);
}
