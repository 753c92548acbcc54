/*
 * Checks a round's route against its readings and fills a Result as it goes. loadRoute gives the
 * points in the order they were added. validateAgainstList matches each point to its first reading
 * in an in-memory list. validateInPeriod queries every reading of each point in the period,
 * reusing one prepared statement. Both modes add one ValidationRow per point not read or per
 * reading found, and widen the earliest and latest times through Result::count. The Result also
 * holds the counters and the texts the grid shows.
 */
#include "core/monitor/RouteValidation.h"

#include "core/db/Connection.h"
#include "core/db/ParamBinder.h"
#include "core/db/SqlRunner.h"
#include "core/db/WallClock.h"
#include "core/monitor/ProblemTable.h"
#include "core/util/DateDiff.h"
#include "core/util/DayBounds.h"

#include <QSqlError>
#include <QSqlQuery>
#include <optional>

// The ends start crossed, earliest at the period's end and latest at its start, so a reading
// inside the period pulls each end onto itself.
RouteValidation::Result::Result(const QDateTime &periodStart, const QDateTime &periodEnd)
    : earliest(WallClock::fromDateTime(periodEnd)), latest(WallClock::fromDateTime(periodStart))
{
}

QString RouteValidation::Result::durationText() const
{
    // With fewer than two readings, or with the ends still crossed, there is no span to show.
    if (readings < 2 || earliest > latest)
        return QStringLiteral("--:--");
    const qint32 minutes = DateDiff(2, WallClock::toDateTime(earliest), WallClock::toDateTime(latest));
    // Hours are minutes / 60 and the rest is minutes % 60, each padded to two digits: 75 minutes
    // gives "01h : 15m".
    return QStringLiteral("%1h : %2m")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void RouteValidation::Result::count(qint64 when)
{
    ++readings;
    if (when <= earliest)
        earliest = when;
    if (when >= latest)
        latest = when;
}

QString RouteValidation::Result::startText() const
{
    return readings == 0 ? QLatin1String(ValidationRow::NotReadTime)
                         : WallClock::format(earliest, QLatin1String(ValidationRow::TimeFormat));
}

QString RouteValidation::Result::endText() const
{
    return readings == 0 ? QLatin1String(ValidationRow::NotReadTime)
                         : WallClock::format(latest, QLatin1String(ValidationRow::TimeFormat));
}

QString RouteValidation::Result::countText() const
{
    return QStringLiteral("Total de pontos válidos:") + QString::number(readings);
}

QList<RouteValidation::RoutePoint> RouteValidation::loadRoute(Connection &connection, int roundId)
{
    // The route points come in the order they were added (IdRegRdPVal), joined to RondasPonto for
    // the description; the round key is bound, not pasted.
    const QString sql =
        QStringList{QStringLiteral("Select ApPntRonda, DescLocal from RondaPntValid, RondasPonto Where "),
                    QStringLiteral(
                        "ApNomeId = :PAR_ID_NOME_ID AND RondasPonto.IdReRdPnt = RondaPntValid.ApPntRonda "),
                    QStringLiteral("Order By RondaPntValid.IdRegRdPVal")}
            .join(QLatin1Char('\n'));
    QSqlQuery q = SqlRunner::run(connection, sql, {{QStringLiteral("PAR_ID_NOME_ID"), roundId}});
    QList<RoutePoint> route;
    while (q.next())
        route << RoutePoint{q.value(0).toInt(), q.value(1).toString()};
    return route;
}

ValidationRow RouteValidation::notRead(const QString &desc)
{
    // A point not read gets the dashed time and no problem text.
    return ValidationRow{ValidationRow::NotRead, QLatin1String(ValidationRow::NotReadTime), desc, QString()};
}

ValidationRow RouteValidation::found(const QString &desc, qint64 when, int code, const ProblemTable &problems)
{
    ValidationRow row;
    row.desc = desc;
    row.timeText = WallClock::format(when, QLatin1String(ValidationRow::TimeFormat));
    // Code 0 is a reading in order. Any other code takes its state text, which is empty when the
    // code names no loaded state.
    row.status = code == 0 ? ValidationRow::Read : ValidationRow::ReadWithProblem;
    if (code != 0)
        row.problem = problems.TextoAviso(code, true);
    return row;
}

void RouteValidation::validateAgainstList(const QList<RoutePoint> &route, int roundId,
                                          const QList<ListedReading> &listed, const ProblemTable &problems,
                                          Result &result)
{
    for (const RoutePoint &point : route) {
        // Every route point is counted, whether or not a reading is found for it.
        ++result.points;
        int hit = -1;
        // The scan stops at the first match, so for a point read twice the earlier list row wins
        // and the later one is never shown.
        for (int i = 0; i < listed.size() && hit < 0; ++i)
            if (listed[i].pointId == point.pointId && listed[i].roundId == roundId)
                hit = i;
        if (hit < 0) {
            result.rows << notRead(point.desc);
            continue;
        }
        const ListedReading &r = listed[hit];
        // This is overwritten on each hit, so it ends as the row of the last route point found,
        // not the highest row: hits at rows 7 and then 2 leave 2.
        result.lastFoundListRow = hit;
        const qint64 when = WallClock::fromDateTime(r.when);
        result.rows << found(point.desc, when, r.code, problems);
        result.count(when);
    }
}

void RouteValidation::validateInPeriod(Connection &connection, const QList<RoutePoint> &route,
                                       int idInstalacao, int roundId, const ProblemTable &problems,
                                       Result &result, const QDateTime &periodStart,
                                       const QDateTime &periodEnd)
{
    // The period is half-open: readings from periodStart up to, but not including,
    // DayBounds::after(periodEnd).
    const QString sql =
        QStringList{
            QStringLiteral("Select ApIdInstalacao, IdRondaPonto, ApRondaNome, DataPontoLido, CodigoErro "),
            QStringLiteral("from RondasHistorial Where (ApIdInstalacao = :PAR_ID_INST) "),
            QStringLiteral("AND ApRondaNome = :PAR_AP_RDNOME "),
            QStringLiteral("AND (DataPontoLido >= :PAR_INI AND DataPontoLido < :PAR_FIM) "),
            QStringLiteral("AND IdRondaPonto = :PAR_ID_RDPNT "),
            QStringLiteral(" Order By DataPontoLido ")}
            .join(QLatin1Char('\n'));
    const Dialect &dialect = connection.dialect();
    // Prepared once for the route, run again for each point with its own key.
    std::optional<QSqlQuery> prepared;
    for (const RoutePoint &point : route) {
        ++result.points;
        // The first point runs the statement with every parameter. Later points keep the
        // installation, round and period bindings and rebind only the point's key.
        if (!prepared) {
            prepared = SqlRunner::run(connection, sql,
                                      {{QStringLiteral("PAR_ID_INST"), idInstalacao},
                                       {QStringLiteral("PAR_AP_RDNOME"), roundId},
                                       {QStringLiteral("PAR_INI"), periodStart},
                                       {QStringLiteral("PAR_FIM"), DayBounds::after(periodEnd)},
                                       {QStringLiteral("PAR_ID_RDPNT"), point.pointId}});
        } else {
            // The kept statement runs again, so the connection is checked open first.
            connection.ensureOpen();
            ParamBinder::bind(*prepared, dialect, {{QStringLiteral("PAR_ID_RDPNT"), point.pointId}});
            // A failed run goes to connection.fail with the driver's error; rows added before it
            // stay in the result.
            if (!prepared->exec())
                connection.fail(prepared->lastError());
        }
        QSqlQuery &q = *prepared;
        bool any = false;
        // Each reading of the point in the period gets a row of its own, in time order, and moves
        // the ends.
        while (q.next()) {
            any = true;
            const qint64 when = WallClock::fromDatabase(q.value(3));
            result.rows << found(point.desc, when, q.value(4).toInt(), problems);
            result.count(when);
        }
        // Only a point with no reading at all gets the not-read row.
        if (!any)
            result.rows << notRead(point.desc);
    }
}
