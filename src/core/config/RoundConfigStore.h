#pragma once

#include "core/config/CascadeRemoval.h"

#include <QString>

class Connection;

// Writes the round configuration of one installation: its states and warnings, its points, its
// rounds and their routes. Every write by key that finds no row (another copy removed it after it
// was listed) raises RowGone with nothing written; the removals that take dependent rows do so in
// one transaction, and a route entry is written only while its round and point still exist. What
// the dialogs refuse is refused here too (ConfigRefused), whatever called.
class RoundConfigStore
{
public:
    // A state's values as its dialog edits them.
    struct State {
        int activo = 0;
        QString avisos;
        int envioEMail = 0;
        QString emailDeAviso;
    };

    RoundConfigStore(Connection &connection, int installation);

    // The 30 spare states, when the installation has none yet; returns how many were created.
    int ensureStates();
    void changeState(int idRegRdEst, const State &state);

    // Returns the new point's key.
    int addPoint(const QString &descLocal, int activo);
    void changePoint(int idReRdPnt, const QString &descLocal, int activo);
    CascadeRemoval::PointDependents pointDependents(int idReRdPnt);
    // The point with its entries in every route and its readings.
    void removePoint(int idReRdPnt);

    // Returns the new round's key.
    int addRound(const QString &nomeId, int tempo);
    void changeRound(int idRegRdNome, const QString &nomeId, int tempo);
    qint64 roundEntries(int idRegRdNome);
    // The round with its route; its readings stay.
    void removeRound(int idRegRdNome);

    // The point joins the round's route at position 0.
    void addRouteEntry(int idRegRdNome, int idReRdPnt);
    void removeRouteEntry(int idRegRdPVal);
    void setPosition(int idRegRdPVal, qint64 position);

private:
    int insert(const QString &table, const QString &key, const QVariantMap &values);
    // An update of the installation's row by its key; RowGone when there is none.
    void update(const QString &table, const QString &key, int id, const QVariantMap &values);

    Connection &m_connection;
    int m_installation;
};
