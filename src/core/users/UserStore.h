#pragma once

#include "core/users/UserData.h"
#include "core/users/UserScope.h"

#include <optional>

class Connection;

// Creates, changes and removes the users of a scope. Each operation runs in one transaction, so
// that a failure between its statements leaves the database as it was. The rights are checked
// here, where the rows are written, whatever the window's buttons allowed: only an administrator
// creates and removes users and sets profiles; anyone else changes his own row only.
class UserStore
{
public:
    UserStore(Connection &connection, const UserScope &scope);

    // The user's row (stamped now) and his link to the scope; returns the new user's key.
    int create(const UserData &user, int estado);
    // Name, password and e-mail of the user, and the profile of his link to the scope when one is
    // given and the logged-in user is an administrator. The user must be linked to the scope.
    void change(int idRegUtiliz, const UserData &user, std::optional<int> estado);
    // The user's link to the scope, and his row when no other link of his remains. Returns true
    // when the row went too.
    bool remove(int idRegUtiliz);
    // Whether the user has links besides the scope's own, which a removal keeps, and with them
    // his row: what the question before a removal tells.
    bool hasOtherLinks(int idRegUtiliz) const;

private:
    void requireAdministrator() const;
    void requireValid(const UserData &user) const;
    int count(const QString &sql, const QVariantMap &params) const;
    // The scope's link of the user: the condition, and the values it binds.
    QString linkWhere() const;
    QVariantMap linkParams(int idRegUtiliz) const;

    Connection &m_connection;
    UserScope m_scope;
};
