/*
 * Writes users and their links to the scope's link table, checking rights and input before any
 * transaction opens. Each public write runs in inTransaction on the one connection. Statements go
 * through the local run, which returns the count that execute gives, and reads go through count,
 * which takes the first column. linkWhere and linkParams pair a condition with the values it
 * binds, so the column and parameter name follow groupScope. RowGone is thrown when an expected
 * row is not written.
 */
#include "core/users/UserStore.h"

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/RowGone.h"
#include "core/db/SqlRunner.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"
#include "core/users/UserCheck.h"
#include "core/users/UserProfile.h"
#include "core/users/UserRefused.h"
#include "core/util/Clock.h"

namespace
{

// This name must match the literal ":PAR_ID_UTILIZ" written into the statements below.
const QString ParIdUtiliz = QStringLiteral("PAR_ID_UTILIZ");

// Each map entry is bound by its key. Callers treat a result of 0 as "nothing was written".
int run(Connection &connection, const QString &sql, const QVariantMap &params)
{
    Statement statement(&connection);
    statement.sql() << sql;
    for (auto it = params.begin(); it != params.end(); ++it)
        statement.setParam(it.key(), it.value());
    return statement.execute();
}

} // namespace

UserStore::UserStore(Connection &connection, const UserScope &scope)
    : m_connection(connection), m_scope(scope)
{
}

void UserStore::requireAdministrator() const
{
    if (!m_scope.administrator)
        throw UserRefused(QStringLiteral("Não tem permissão para esta operação..."));
}

void UserStore::requireValid(const UserData &user) const
{
    const QString message = UserCheck::check(user);
    if (!message.isEmpty())
        throw UserRefused(message);
}

// In group scope this gives " Where ApUtiliz = :PAR_ID_UTILIZ AND ApGrp = :PAR_GRP".
QString UserStore::linkWhere() const
{
    return QStringLiteral(" Where ApUtiliz = :PAR_ID_UTILIZ AND %1 = :%2")
        .arg(m_scope.linkColumn(), m_scope.linkParam());
}

QVariantMap UserStore::linkParams(int idRegUtiliz) const
{
    // These values match linkWhere: user 12 in group 5 binds PAR_ID_UTILIZ=12 and PAR_GRP=5.
    return {{ParIdUtiliz, idRegUtiliz}, {m_scope.linkParam(), m_scope.linkId()}};
}

int UserStore::count(const QString &sql, const QVariantMap &params) const
{
    QSqlQuery q = SqlRunner::run(m_connection, sql, params);
    // A result without a row counts as 0.
    const int n = q.next() ? q.value(0).toInt() : 0;
    // An unfinished read would hold the embedded database's statement open past the commit.
    q.finish();
    return n;
}

int UserStore::create(const UserData &user, int estado)
{
    // The rights, the input and the profile are all checked before the transaction, so a refusal
    // writes nothing.
    requireAdministrator();
    requireValid(user);
    if (!UserProfile::isValid(estado))
        throw UserRefused(QStringLiteral("Escolha o perfil do utilizador..."));
    int id = 0;
    inTransaction(m_connection, [&] {
        Query row(&m_connection);
        // TOP 1 with descending order opens at most one existing row for append to add beside. The
        // new key is read back from the posted row.
        row.sql() << QStringLiteral("Select TOP 1 * from Utilizadores Order By IdRegUtiliz desc ");
        row.open();
        row.append();
        row.setValue(QStringLiteral("DataEntrada"), Clock::now());
        row.setValue(QStringLiteral("NomeUtilizador"), user.nome);
        row.setValue(QStringLiteral("Password"), user.password);
        row.setValue(QStringLiteral("EMail"), user.email);
        row.post();
        id = row.value(QStringLiteral("IdRegUtiliz")).toInt();
        // The link is inserted with the new key in the same transaction, so a failing insert also
        // undoes the user's row.
        QVariantMap params = linkParams(id);
        params.insert(QStringLiteral("PAR_ESTADO"), estado);
        run(m_connection,
            QStringLiteral("INSERT INTO %1 (ApUtiliz, %2, Estado) VALUES (:PAR_ID_UTILIZ, :%3, :PAR_ESTADO)")
                .arg(m_scope.linkTable(), m_scope.linkColumn(), m_scope.linkParam()),
            params);
    });
    return id;
}

void UserStore::change(int idRegUtiliz, const UserData &user, std::optional<int> estado)
{
    // Anyone but an administrator may change only his own row.
    if (!m_scope.administrator && idRegUtiliz != m_scope.idRegUtilizador)
        throw UserRefused(QStringLiteral("Não tem permissão para alterar este utilizador..."));
    requireValid(user);
    // Anyone but an administrator keeps his profile, whatever the editor sent.
    if (!m_scope.administrator)
        estado.reset();
    // Without a profile, EmServico only fills the variable; it is never written, because the link
    // is updated only when estado is set.
    const int profile = estado.value_or(UserProfile::EmServico);
    if (estado && !UserProfile::isValid(profile))
        throw UserRefused(QStringLiteral("Escolha o perfil do utilizador..."));
    const QString where = linkWhere();
    inTransaction(m_connection, [&] {
        // A user with no link to this scope is refused, even when his row exists under another
        // group or installation.
        if (count(QStringLiteral("Select Count(*) from ") + m_scope.linkTable() + where,
                  linkParams(idRegUtiliz)) == 0)
            throw UserRefused(QStringLiteral("Utilizador não encontrado..."));
        if (estado) {
            QVariantMap params = linkParams(idRegUtiliz);
            params.insert(QStringLiteral("PAR_ESTADO"), profile);
            run(m_connection,
                QStringLiteral("Update ") + m_scope.linkTable() +
                    QStringLiteral(" Set Estado = :PAR_ESTADO") + where,
                params);
        }
        // When no user row is updated, RowGone is thrown inside the transaction, which also undoes
        // the profile update above.
        if (run(m_connection,
                QStringLiteral(
                    "Update Utilizadores Set NomeUtilizador = :PAR_NOME, Password = :PAR_PASSWORD, "
                    "EMail = :PAR_EMAIL Where IdRegUtiliz = :PAR_ID_UTILIZ"),
                {{QStringLiteral("PAR_NOME"), user.nome},
                 {QStringLiteral("PAR_PASSWORD"), user.password},
                 {QStringLiteral("PAR_EMAIL"), user.email},
                 {ParIdUtiliz, idRegUtiliz}}) == 0)
            throw RowGone();
    });
}

// Links to other groups or installations than the scope's own: in group scope the user's other
// group links, then (only when there is none) any installation link; the other way round in
// installation scope.
bool UserStore::hasOtherLinks(int idRegUtiliz) const
{
    // This is the link table of the other kind: UtilizInst in group scope, UtilizGrp in
    // installation scope.
    const QString other = m_scope.groupScope ? QStringLiteral("UtilizInst") : QStringLiteral("UtilizGrp");
    // The same table is searched under a different key; in group 5, for example, a link to group 7
    // counts.
    if (count(QStringLiteral("Select Count(*) from %1 Where ApUtiliz = :PAR_ID_UTILIZ AND %2 <> :%3")
                  .arg(m_scope.linkTable(), m_scope.linkColumn(), m_scope.linkParam()),
              linkParams(idRegUtiliz)) != 0)
        return true;
    return count(QStringLiteral("Select Count(*) from %1 Where ApUtiliz = :PAR_ID_UTILIZ").arg(other),
                 {{ParIdUtiliz, idRegUtiliz}}) != 0;
}

bool UserStore::remove(int idRegUtiliz)
{
    requireAdministrator();
    bool rowToo = false;
    inTransaction(m_connection, [&] {
        // Whether the row goes too is decided inside the transaction, before the scope's link is
        // deleted.
        rowToo = !hasOtherLinks(idRegUtiliz);
        // When no link is deleted, RowGone is thrown and the user's row is never touched.
        if (run(m_connection, QStringLiteral("Delete from ") + m_scope.linkTable() + linkWhere(),
                linkParams(idRegUtiliz)) == 0)
            throw RowGone();
        if (rowToo)
            run(m_connection, QStringLiteral("Delete from Utilizadores where IdRegUtiliz = :PAR_ID_UTILIZ"),
                {{ParIdUtiliz, idRegUtiliz}});
    });
    // The result is true only when the user's row was deleted along with the link.
    return rowToo;
}
