#pragma once

#include "core/users/UserScope.h"

#include <QString>

class Query;

// The user list: the users linked to the scope with the profile of their link; only the
// logged-in user's own row for anyone but an administrator. The search finds the text anywhere
// in the name, without regard to letter case (upper-cased by the locale's rules on both sides).
class UserListQuery
{
public:
    enum Order { ByName = 0, ById = 1 };
    enum Direction { Ascending = 0, Descending = 1 };

    static void build(Query &query, const UserScope &scope, const QString &search, int order, int direction);
};
