/*
 * When post() throws, the row's edit is cancelled and the same exception is thrown on.
 */
#include "core/config/PostRow.h"

#include "core/db/Query.h"

void postRow(Query &query)
{
    try {
        query.post();
    } catch (...) {
        query.cancel();
        throw;
    }
}
