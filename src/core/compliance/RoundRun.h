#pragma once

#include "core/compliance/ComplianceReading.h"
#include "core/compliance/RunStatus.h"

#include <QList>
#include <QString>
#include <QStringList>

// One run of a round: its readings in time order, what they show against the round's route, and
// its status at the moment it was computed.
struct RoundRun {
    // A reading of the run and what it shows.
    struct Step {
        ComplianceReading reading;
        QString point;             // the point's DescLocal
        bool outsideRoute = false; // the point is not in the round's route
        bool outOfOrder = false;   // read before a point that precedes it in the route
        bool fast = false;         // closer than the fast-step limit to the previous reading of another point
    };

    int installation = 0;
    int roundId = 0;
    QString roundName; // empty when the round no longer exists
    bool roundExists = false;
    int tempo = 0; // minutes

    QList<Step> steps;
    int routePoints = 0;  // distinct points of the route
    int pointsRead = 0;   // distinct route points read
    QStringList missed;   // route points not read, in route order
    QStringList repeated; // points read more often than the route lists them
    QStringList outside;  // points read that are not in the route, in reading order
    int outOfOrder = 0;
    int problems = 0; // readings with CodigoErro above 0
    int fastSteps = 0;
    RunStatus status = RunStatus::Complete;
    bool overTime = false; // duration above Tempo, whatever the status

    QDateTime start() const { return steps.first().reading.when(); }
    QDateTime end() const { return steps.last().reading.when(); }
    qint64 durationMs() const { return steps.last().reading.ms() - steps.first().reading.ms(); }
    qint64 durationSeconds() const { return durationMs() / 1000; }
    // The first reading's key: names the run for as long as it exists.
    qint64 key() const { return steps.first().reading.id; }
    // "hh:mm:ss", hours past 99 as they come.
    QString durationText() const;
    // The round's name, or what is known of a removed round.
    QString roundText() const;
    static constexpr const char *TimeFormat = "dd.MM.yyyy hh:mm:ss";
};
