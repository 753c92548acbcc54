#pragma once

#include "core/monitor/ValidationRow.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Connection;
class ProblemTable;

// The validation of a round against its route (the points of RondaPntValid in the order in which
// they were added, inactive ones too) for a period: one row per point not read, one per reading
// found, the earliest and latest reading found (in either mode), the duration and the counts.
//
//     RouteValidation::Result r(periodStart, periodEnd);
//     const auto route = RouteValidation::loadRoute(connection, roundId);
//     RouteValidation::validateInPeriod(connection, route, idInstalacao, roundId, problems, r);
//     // or, against a loaded readings list: validateAgainstList(route, roundId, listed, problems, r)
//
// The result is filled as the validation goes, so that after a database error it holds the rows
// written so far. Counters are 64-bit.
class RouteValidation
{
public:
    enum class Mode { FirstListed = 0, AllInPeriod = 1 };

    struct RoutePoint {
        int pointId = 0; // ApPntRonda
        QString desc;    // the point's DescLocal
    };
    // A reading of the loaded readings list, in the list's order.
    struct ListedReading {
        int pointId = 0; // IdRondaPonto
        int roundId = 0; // ApRondaNome
        QDateTime when;  // DataPontoLido
        int code = 0;    // CodigoErro
    };

    struct Result {
        Result(const QDateTime &periodStart, const QDateTime &periodEnd);
        QList<ValidationRow> rows;
        // WallClock numbers: a validation of thousands of readings makes no QDateTime for each.
        qint64 earliest; // starts at the period's end
        qint64 latest;   // starts at the period's start
        qint64 readings = 0;
        qint64 points = 0;
        int lastFoundListRow = -1; // FirstListed: the list row of the last reading found

        // A reading found: counted, and the earliest and latest moved out to it (both modes).
        void count(qint64 when);
        // The earliest and latest reading found, "--.--.-- --:--:--" when none was: the period's
        // ends, where the two start, would read as a round run backwards.
        QString startText() const;
        QString endText() const;
        // "--:--", or "01h : 15m" when two or more readings were found in order.
        QString durationText() const;
        QString countText() const; // "Total de pontos válidos:" and the count
    };

    static QList<RoutePoint> loadRoute(Connection &connection, int roundId);
    // Each point gets the first reading of that point and round in the list, in the list's order.
    static void validateAgainstList(const QList<RoutePoint> &route, int roundId,
                                    const QList<ListedReading> &listed, const ProblemTable &problems,
                                    Result &result);
    // Each point gets every reading of that point and round in the period, in time order.
    static void validateInPeriod(Connection &connection, const QList<RoutePoint> &route, int idInstalacao,
                                 int roundId, const ProblemTable &problems, Result &result,
                                 const QDateTime &periodStart, const QDateTime &periodEnd);

private:
    static ValidationRow notRead(const QString &desc);
    static ValidationRow found(const QString &desc, qint64 when, int code, const ProblemTable &problems);
};
