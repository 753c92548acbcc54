#pragma once

#include <QString>

class Connection;

// The name of a user by key, empty when there is no such user.
class UserName
{
public:
    static QString of(Connection &connection, int idRegUtiliz);
};
