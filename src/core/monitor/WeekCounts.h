#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class Connection;

// The readings of an installation on each of the last seven days, today included, whatever their
// round, point or problem: seven slots from six days ago (0) to today (6), each a whole day.
class WeekCounts
{
public:
    struct Day {
        QDateTime start;
        QDateTime end;
        QString label; // "Dom", "Seg", ... "Sab"
        qint64 count = 0;
        bool operator==(const Day &) const = default;
    };

    // The seven days without counts; labels by weekday, Sunday first.
    static QList<Day> days(const QDate &today);
    // The seven days with their counts (MSGraf: one count query per day).
    static QList<Day> count(Connection &connection, int idInstalacao, const QDate &today);
    static QString label(const QDate &day);
};
