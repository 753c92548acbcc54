#pragma once

#include "core/reports/AnalysisDay.h"

#include <QStringList>
#include <QVector>

// The analysis's days: the 28 calendar days that end with a given day, the oldest first.
class AnalysisPeriod
{
public:
    static constexpr int Days = 28;

    // Indexed by weekday number, Sunday = 1 to Saturday = 7; entry 0 is empty.
    static const QStringList &weekdayLetters();
    static int weekdayNumber(const QDate &day) { return day.dayOfWeek() % 7 + 1; }

    static QVector<AnalysisDay> build(const QDate &lastDay);
    static QString title(const QVector<AnalysisDay> &days);
};
