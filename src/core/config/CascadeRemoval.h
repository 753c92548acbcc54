#pragma once

#include <QtGlobal>

class Connection;

// The removals that take their dependent rows with them, each in one transaction: either all of
// its deletions are done or none is, a row already removed (by another copy) raising RowGone; and
// the counts of those rows, which the user is told first.
class CascadeRemoval
{
public:
    // What goes with a point: its readings and its entries in routes.
    struct PointDependents {
        qint64 readings = 0;
        qint64 routeEntries = 0;
    };
    static PointDependents pointDependents(Connection &connection, int point);
    // The entries of the round's route, which go with it.
    static qint64 roundEntries(Connection &connection, int round);

    // The point, its entries in every route and its readings.
    static void removePoint(Connection &connection, int point);
    // The round and its route. Readings that name the round stay.
    static void removeRound(Connection &connection, int round);
};
