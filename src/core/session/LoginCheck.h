#pragma once

#include <QString>

class Query;
struct SessionContext;

// The login's check: the users of the scope whose profile is above 0, in name order, and the
// password of the chosen name compared without regard to letter case.
class LoginCheck
{
public:
    // Opens the users that may log in: those of the group in group scope, else those of the
    // installation.
    static void openUsers(Query &query, const SessionContext &session, int idInstalacaoSel);
    // The first row, in list order, of the name whose password matches: stamps its DataEntrada and
    // records the user and whether he administers users in the session. False when none matches.
    static bool check(Query &query, const QString &name, const QString &password, SessionContext &session);
};
