/*
 * Checks and writes one installation's round configuration: states, points, rounds and route
 * entries. Values are checked before any SQL runs and a refusal throws ConfigRefused, so nothing
 * is written. Inserts add the installation column themselves, and updates and deletes also filter
 * on it, so an update or delete that matches no row of this installation throws RowGone. Removals
 * with dependents go to CascadeRemoval, the initial states to InitialStates and new route entries
 * to RouteEntry.
 */
#include "core/config/RoundConfigStore.h"

#include "core/config/BlankText.h"
#include "core/config/ConfigRefused.h"
#include "core/config/InitialStates.h"
#include "core/config/RouteEntry.h"
#include "core/config/RoutePosition.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/RowGone.h"
#include "core/db/SqlRunner.h"
#include "core/db/Statement.h"

#include <QSqlQuery>

namespace
{

// The installation column that insert adds to every new row.
const QString Installation = QStringLiteral("ApIdInstalacao");

void requireText(const QString &text, const QString &message)
{
    if (BlankText::isBlank(text))
        throw ConfigRefused(message);
}

void requireFlag(int flag)
{
    // Only 0 and 1 pass: a 2 or a -1 is refused before anything is written.
    if (flag != 0 && flag != 1)
        throw ConfigRefused(QStringLiteral("O estado tem de ser ligado ou desligado..."));
}

} // namespace

RoundConfigStore::RoundConfigStore(Connection &connection, int installation)
    : m_connection(connection), m_installation(installation)
{
}

int RoundConfigStore::insert(const QString &table, const QString &key, const QVariantMap &values)
{
    QVariantMap params = values;
    // Set after the caller's values, so the store's installation replaces any ApIdInstalacao the
    // caller passed.
    params.insert(Installation, m_installation);
    QSqlQuery q = SqlRunner::run(
        m_connection, m_connection.dialect().insertReturningKey(table, params.keys(), key), params);
    // A statement that gives no row back leaves no key to return, and is reported through the
    // connection's fail.
    if (!q.next())
        m_connection.fail(QStringLiteral("A base de dados não devolveu a chave do novo registo."));
    const int id = q.value(0).toInt();
    q.finish();
    return id;
}

void RoundConfigStore::update(const QString &table, const QString &key, int id, const QVariantMap &values)
{
    Statement statement(&m_connection);
    QStringList sets;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Each column is bound under a parameter of its own name; for Activo and DescLocal this
        // builds "Update RondasPonto Set Activo = :Activo, DescLocal = :DescLocal Where IdReRdPnt
        // = :PAR_ID AND ApIdInstalacao = :PAR_ID_INST".
        sets << QStringLiteral("%1 = :%1").arg(it.key());
        statement.setParam(it.key(), it.value());
    }
    // A row of another installation is not this store's to write: it counts as gone.
    statement.sql() << QStringLiteral("Update %1 Set %2").arg(table, sets.join(QStringLiteral(", ")))
                    << QStringLiteral("Where %1 = :PAR_ID AND ApIdInstalacao = :PAR_ID_INST").arg(key);
    statement.setParam(QStringLiteral("PAR_ID"), id);
    statement.setParam(QStringLiteral("PAR_ID_INST"), m_installation);
    // Zero rows means the key no longer exists or belongs to another installation; both are
    // reported as RowGone.
    if (statement.execute() == 0)
        throw RowGone();
}

int RoundConfigStore::ensureStates()
{
    return InitialStates::ensure(m_connection, m_installation);
}

void RoundConfigStore::changeState(int idRegRdEst, const State &state)
{
    // The checks run in this order, so the user sees the first problem first: the warning text,
    // then the two flags, then the address.
    requireText(state.avisos, QStringLiteral("Introduza o aviso..."));
    requireFlag(state.activo);
    requireFlag(state.envioEMail);
    // The address is required only while e-mail sending is on; with it off, a blank address is
    // accepted.
    if (state.envioEMail == 1)
        requireText(state.emailDeAviso, QStringLiteral("Introduza email..."));
    update(QStringLiteral("RondasEstado"), QStringLiteral("IdRegRdEst"), idRegRdEst,
           {{QStringLiteral("Activo"), state.activo},
            {QStringLiteral("Avisos"), state.avisos},
            {QStringLiteral("EnvioEMail"), state.envioEMail},
            // No address is an empty one, as the initial states have, never NULL.
            {QStringLiteral("EmailDeAviso"),
             state.emailDeAviso.isNull() ? QString(QLatin1String("")) : state.emailDeAviso}});
}

int RoundConfigStore::addPoint(const QString &descLocal, int activo)
{
    requireText(descLocal, QStringLiteral("Introduza a descrição do ponto de ronda..."));
    requireFlag(activo);
    // Returns the key the database gave the new point.
    return insert(QStringLiteral("RondasPonto"), QStringLiteral("IdReRdPnt"),
                  {{QStringLiteral("Activo"), activo}, {QStringLiteral("DescLocal"), descLocal}});
}

void RoundConfigStore::changePoint(int idReRdPnt, const QString &descLocal, int activo)
{
    requireText(descLocal, QStringLiteral("Introduza a descrição do ponto de ronda..."));
    requireFlag(activo);
    update(QStringLiteral("RondasPonto"), QStringLiteral("IdReRdPnt"), idReRdPnt,
           {{QStringLiteral("Activo"), activo}, {QStringLiteral("DescLocal"), descLocal}});
}

CascadeRemoval::PointDependents RoundConfigStore::pointDependents(int idReRdPnt)
{
    return CascadeRemoval::pointDependents(m_connection, idReRdPnt);
}

void RoundConfigStore::removePoint(int idReRdPnt)
{
    CascadeRemoval::removePoint(m_connection, idReRdPnt);
}

// Only the name is checked; the tempo is stored as given.
int RoundConfigStore::addRound(const QString &nomeId, int tempo)
{
    requireText(nomeId, QStringLiteral("Introduza o nome da ronda..."));
    return insert(QStringLiteral("RondaNome"), QStringLiteral("IdRegRdNome"),
                  {{QStringLiteral("Tempo"), tempo}, {QStringLiteral("NomeId"), nomeId}});
}

void RoundConfigStore::changeRound(int idRegRdNome, const QString &nomeId, int tempo)
{
    requireText(nomeId, QStringLiteral("Introduza o nome da ronda..."));
    update(QStringLiteral("RondaNome"), QStringLiteral("IdRegRdNome"), idRegRdNome,
           {{QStringLiteral("Tempo"), tempo}, {QStringLiteral("NomeId"), nomeId}});
}

qint64 RoundConfigStore::roundEntries(int idRegRdNome)
{
    return CascadeRemoval::roundEntries(m_connection, idRegRdNome);
}

void RoundConfigStore::removeRound(int idRegRdNome)
{
    CascadeRemoval::removeRound(m_connection, idRegRdNome);
}

void RoundConfigStore::addRouteEntry(int idRegRdNome, int idReRdPnt)
{
    RouteEntry::add(m_connection, m_installation, idRegRdNome, idReRdPnt);
}

void RoundConfigStore::removeRouteEntry(int idRegRdPVal)
{
    // A route entry has no dependents, so it is deleted directly, filtered on the installation
    // like the updates.
    Statement statement(&m_connection);
    statement.sql() << QStringLiteral(
        "Delete from RondaPntValid Where IdRegRdPVal = :PAR_ID AND ApIdInstalacao = :PAR_ID_INST");
    statement.setParam(QStringLiteral("PAR_ID"), idRegRdPVal);
    statement.setParam(QStringLiteral("PAR_ID_INST"), m_installation);
    if (statement.execute() == 0)
        throw RowGone();
}

void RoundConfigStore::setPosition(int idRegRdPVal, qint64 position)
{
    // The range check runs on the qint64 value, before it is narrowed to int for the column.
    if (!RoutePosition::inRange(position))
        throw ConfigRefused(RoutePosition::outOfRangeMessage());
    update(QStringLiteral("RondaPntValid"), QStringLiteral("IdRegRdPVal"), idRegRdPVal,
           {{QStringLiteral("IdPos"), int(position)}});
}
