#pragma once

#include <QHash>
#include <QList>
#include <QString>

// A round of an installation with its allowance and its route, the points in the order in which
// they were added to it (a point may be listed twice).
struct RoundRoute {
    int roundId = 0;
    QString name;
    int tempo = 0; // minutes; 0: no allowance
    QList<int> points;
};

// The rounds and the point names of one installation.
struct InstallationRoutes {
    QHash<int, RoundRoute> rounds;
    QHash<int, QString> pointNames;
    QHash<int, QString> stateTexts; // warning state -> its Avisos

    QString pointName(int pointId) const
    {
        // The stand-in name is built only for a point that no longer exists: built for every reading,
        // it cost more than the runs' own work.
        const auto found = pointNames.constFind(pointId);
        return found != pointNames.cend() ? *found : QStringLiteral("ponto %1").arg(pointId);
    }
};
