#pragma once

class Connection;

// The removals that take their dependent rows with them, each in one transaction: either all of
// its deletions are done or none is.
class CascadeRemoval
{
public:
    // The point's readings, its entries in every route, then the point.
    static void removePoint(Connection &connection, int point);
    // The round's route, then the round. Readings that name the round stay.
    static void removeRound(Connection &connection, int round);
};
