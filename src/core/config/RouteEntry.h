#pragma once

class Connection;

// A route entry added to a round: written only while the round and the point both still exist,
// checked in the same transaction as the insert (RowLock), so that a copy of the program that
// removes either at the same time leaves no entry behind. Raises RowGone when one is gone.
namespace RouteEntry
{

void add(Connection &connection, int installation, int round, int point);

} // namespace RouteEntry
