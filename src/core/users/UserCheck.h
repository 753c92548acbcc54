#pragma once

#include "core/users/UserData.h"

#include <QString>

// The checks of the user editor, in their order: the message of the first one that fails, or an
// empty text when the user may be saved. The name counts without its outer blanks; the password
// counts every character, blanks included.
class UserCheck
{
public:
    static constexpr int MinPassword = 4;
    static constexpr int MaxPassword = 10;
    static constexpr int MaxNome = 25;
    static constexpr int MaxEmail = 75;

    static QString check(const UserData &user);
};
