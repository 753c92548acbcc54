#pragma once

#include <QDateTime>

// Periods of DateDiff: 1 seconds, 2 minutes, 3 hours, 4 days, 5 weeks, 6 months, 7 years.
// The result counts whole units from the calendar and clock fields of both moments; a field finer than
// the unit is dropped, not rounded, so 10:00:59 to 10:01:00 is one minute. Any other period raises
// EInvalidPeriod.
qint32 DateDiff(quint16 period, const QDateTime &start, const QDateTime &end);
