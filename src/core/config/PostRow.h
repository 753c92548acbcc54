#pragma once

class Query;

// Posts the row being appended or edited; when the database refuses it, the row leaves edit mode
// before the error goes on, so that the next move does not try to post it again.
void postRow(Query &query);
