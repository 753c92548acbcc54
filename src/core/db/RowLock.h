#pragma once

#include <QString>

class Connection;

// The row that a new row is about to refer to, held for the caller's transaction: no backend of
// the program declares foreign keys, so the reference is checked here. A no-op update takes the
// row's write lock on every backend; a removal running at the same time then either has already
// happened (no row: RowGone) or waits for the caller's commit and removes the new row with the rest.
namespace RowLock
{

void require(Connection &connection, const QString &table, int key);

} // namespace RowLock
