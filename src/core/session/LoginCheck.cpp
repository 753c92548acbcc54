/*
 * Builds the login's user query and checks a typed name and password against its rows. openUsers
 * fills the query with the users whose link has Estado above 0: the group's links in group scope,
 * else the selected installation's, sorted by upper-cased name. check must run on that open query.
 * It walks the rows, and on a match it writes the login moment back to the row and records the
 * user in the session.
 */
#include "core/session/LoginCheck.h"

#include "core/db/Query.h"
#include "core/session/SessionContext.h"
#include "core/users/UserProfile.h"
#include "core/util/Clock.h"

#include <QLocale>

void LoginCheck::openUsers(Query &query, const SessionContext &session, int idInstalacaoSel)
{
    QStringList &sql = query.sql();
    sql.clear();
    if (session.cAmbitoGrupo) {
        sql << QStringLiteral("Select * from Utilizadores, UtilizGrp Where ( IdRegUtiliz = ApUtiliz ) AND ")
            << QStringLiteral("( ApGrp = :PAR_ID_GRP ) AND ( Estado > 0 )");
        query.setParam(QStringLiteral("PAR_ID_GRP"), session.cIdGrupo);
    } else {
        sql << QStringLiteral("Select * from Utilizadores, UtilizInst Where ( IdRegUtiliz = ApUtiliz ) AND ")
            << QStringLiteral("( ApInst = :PAR_ID_INST ) AND ( Estado > 0 )");
        query.setParam(QStringLiteral("PAR_ID_INST"), idInstalacaoSel);
    }
    sql << QStringLiteral(" Order By Upper(NomeUtilizador)");
    query.open();
}

bool LoginCheck::check(Query &query, const QString &name, const QString &password, SessionContext &session)
{
    const QLocale locale;
    // The typed password is upper-cased once by the locale, and each stored one is upper-cased the
    // same way, so "abc" typed matches "ABC" stored.
    const QString typed = locale.toUpper(password);
    for (int row = 0; row < query.recordCount(); ++row) {
        query.moveTo(row);
        // The name is compared exactly, letter case included, unlike the password.
        if (query.value(QStringLiteral("NomeUtilizador")).toString() != name)
            continue;
        if (locale.toUpper(query.value(QStringLiteral("Password")).toString()) != typed)
            continue;
        const int id = query.value(QStringLiteral("IdRegUtiliz")).toInt();
        // Only Estado 2 makes the user an administrator; profile 1 gives false. Both values are
        // read before the row is put into edit.
        const bool administrator =
            query.value(QStringLiteral("Estado")).toInt() == UserProfile::Administrador;
        // DataEntrada is posted to the matched row before the session is changed, so a failing
        // post leaves the session as it was.
        query.edit();
        query.setValue(QStringLiteral("DataEntrada"), Clock::now());
        query.post();
        session.cIdRegUtilizador = id;
        session.cUtilizadorGestor = administrator;
        return true;
    }
    return false;
}
