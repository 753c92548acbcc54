/*
 * Counts an installation's readings for each of the last seven days. days builds seven whole-day
 * slots by walking back one day at a time from today, and labels each slot by weekday. count then
 * runs one count query per slot over that slot's half-open range and stores the result in the
 * slot.
 */
#include "core/monitor/WeekCounts.h"

#include "core/db/SqlRunner.h"
#include "core/util/DayBounds.h"
#include "core/util/TLocData.h"

#include <QSqlQuery>

QString WeekCounts::label(const QDate &day)
{
    static const QString names[] = {QStringLiteral("Dom"), QStringLiteral("Seg"), QStringLiteral("Ter"),
                                    QStringLiteral("Qua"), QStringLiteral("Qui"), QStringLiteral("Sex"),
                                    QStringLiteral("Sab")};
    // Sunday's 7 wraps to 0 ("Dom") and Monday's 1 gives "Seg".
    return names[day.dayOfWeek() % 7]; // Qt counts Monday 1 to Sunday 7
}

QList<WeekCounts::Day> WeekCounts::days(const QDate &today)
{
    QList<Day> week(7);
    TLocData d(today.year(), today.month(), today.day());
    // The slots are filled backwards, today in slot 6, with d stepped back one day per slot, so
    // slot 0 is six days ago.
    for (int slot = 6; slot >= 0; --slot) {
        const QDate day(d.Ano(), d.Mes(), d.Dia());
        // Counts stay 0 here; only count fills them.
        week[slot] = Day{DayBounds::start(day), DayBounds::end(day), label(day), 0};
        d.MenosXDias(1);
    }
    return week;
}

QList<WeekCounts::Day> WeekCounts::count(Connection &connection, int idInstalacao, const QDate &today)
{
    const QString sql = QStringList{QStringLiteral("Select Count(*) From RondasHistorial Where "),
                                    QStringLiteral("ApIdInstalacao = :PAR_ID_INST "),
                                    QStringLiteral("AND DataPontoLido >= :PAR_DT_INI "),
                                    QStringLiteral("AND DataPontoLido < :PAR_DT_FIM ")}
                            .join(QLatin1Char('\n'));
    QList<Day> week = days(today);
    for (Day &day : week) {
        QSqlQuery q = SqlRunner::run(connection, sql,
                                     {{QStringLiteral("PAR_ID_INST"), idInstalacao},
                                      {QStringLiteral("PAR_DT_INI"), day.start},
                                      {QStringLiteral("PAR_DT_FIM"), DayBounds::after(day.end)}});
        // Each slot covers its start up to DayBounds::after(end), exclusive. A query that returns
        // no row leaves 0.
        day.count = q.next() ? q.value(0).toLongLong() : 0;
    }
    return week;
}
