/*
 * Makes the analysis's days and its title: build() walks back from the last day and fills the
 * vector from its end, so the oldest day lands first, and title() reads the first and last entries
 * back.
 */
#include "core/reports/AnalysisPeriod.h"

#include "core/util/DayBounds.h"
#include "core/util/TLocData.h"

const QStringList &AnalysisPeriod::weekdayLetters()
{
    // Entry 0 stays empty so weekdayNumber's result, 1 to 7, indexes the list directly.
    static const QStringList letters{QString(),           QStringLiteral("D"), QStringLiteral("S"),
                                     QStringLiteral("T"), QStringLiteral("Q"), QStringLiteral("Q"),
                                     QStringLiteral("S"), QStringLiteral("S")};
    return letters;
}

QVector<AnalysisDay> AnalysisPeriod::build(const QDate &lastDay)
{
    QVector<AnalysisDay> days(Days);
    QDate day = lastDay;
    for (int i = Days - 1; i >= 0; --i) {
        const int weekday = weekdayNumber(day);
        days[i].Data = DayBounds::start(day);
        days[i].DataF = DayBounds::end(day);
        days[i].DsTxt = weekdayLetters().at(weekday);
        // weekdayNumber turns Qt's Sunday (7) into 1 and Saturday (6) into 7, so these two are the
        // weekend.
        days[i].FSem = weekday == 1 || weekday == 7;
        TLocData previous(day.year(), day.month(), day.day());
        previous.MenosXDias(1);
        day = QDate(previous.Ano(), previous.Mes(), previous.Dia());
    }
    return days;
}

QString AnalysisPeriod::title(const QVector<AnalysisDay> &days)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    return QStringLiteral("Nº DE OCORRÊNCIAS ENTRE AS DATAS DE ") + days.first().Data.toString(format) +
           QStringLiteral(" E ") + days.last().DataF.toString(format);
}
