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
        return pointNames.value(pointId, QStringLiteral("ponto %1").arg(pointId));
    }
};
