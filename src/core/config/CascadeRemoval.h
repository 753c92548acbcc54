#pragma once

class Connection;

// The removals that take their dependent rows with them, each in one transaction: either all of
// its deletions are done or none is. A row already removed (by another copy) raises RowGone.
class CascadeRemoval
{
public:
    // The point, its entries in every route and its readings.
    static void removePoint(Connection &connection, int point);
    // The round and its route. Readings that name the round stay.
    static void removeRound(Connection &connection, int round);
};
