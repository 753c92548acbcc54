/*
 * Writes test rows straight into the database through BatchInsert, one table per method. Each
 * method except route returns the new row's id, which tests pass on as keys. Rows that refer to an
 * installation take its id, and a reading takes the ids of a point and a round as well. openOn
 * reopens a shared Connection only when the database changes, so rows written by earlier tests on
 * the same database stay.
 */
#include "MonitorData.h"

#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"

bool MonitorData::openOn(Connection &connection, const ConnectionParams &params)
{
    // The same database is already open, so nothing is done and its rows stay.
    if (connection.isOpen() && connection.params().database == params.database)
        return false;
    // A connection open on another database is closed before the new parameters are set.
    if (connection.isOpen())
        connection.close();
    connection.setParams(params);
    connection.open();
    return true;
}

int MonitorData::installation(const QString &name)
{
    return BatchInsert(m_c, QStringLiteral("Instalacao"), {QStringLiteral("NomeInstalacao")}, true)
        .add({name})
        .toInt();
}

int MonitorData::state(int inst, const QString &text, const QString &email)
{
    return BatchInsert(m_c, QStringLiteral("RondasEstado"),
                       {QStringLiteral("ApIdInstalacao"), QStringLiteral("Activo"), QStringLiteral("Avisos"),
                        QStringLiteral("EnvioEMail"), QStringLiteral("EmailDeAviso")},
                       true)
        .add({inst, 1, text, email.isEmpty() ? 0 : 1, email})
        .toInt();
}

int MonitorData::point(int inst, const QString &desc)
{
    return BatchInsert(
               m_c, QStringLiteral("RondasPonto"),
               {QStringLiteral("ApIdInstalacao"), QStringLiteral("Activo"), QStringLiteral("DescLocal")},
               true)
        .add({inst, 1, desc})
        .toInt();
}

int MonitorData::round(int inst, const QString &name, int tempo)
{
    // Tempo defaults to 30 in the header.
    return BatchInsert(m_c, QStringLiteral("RondaNome"),
                       {QStringLiteral("ApIdInstalacao"), QStringLiteral("Tempo"), QStringLiteral("NomeId")},
                       true)
        .add({inst, tempo, name})
        .toInt();
}

void MonitorData::route(int inst, int round, const QList<int> &points)
{
    // For points {p1, p2, p3}, the rows get IdPos 3, 2, 1. No id is returned.
    BatchInsert insert(m_c, QStringLiteral("RondaPntValid"),
                       {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdPos"), QStringLiteral("ApNomeId"),
                        QStringLiteral("ApPntRonda")});
    // Positions run backwards, so that a route read in position order would show the wrong order.
    for (int i = 0; i < points.size(); ++i)
        insert.add({inst, int(points.size() - i), round, points[i]});
}

int MonitorData::reading(int inst, int point, int round, const QDateTime &when, int code, const QString &obs,
                         const QByteArray &photo, int email)
{
    return BatchInsert(m_c, QStringLiteral("RondasHistorial"),
                       {QStringLiteral("ApIdInstalacao"), QStringLiteral("TipoRonda"),
                        QStringLiteral("IdRondaPonto"), QStringLiteral("ApRondaNome"),
                        QStringLiteral("DataPontoLido"), QStringLiteral("CodigoErro"),
                        QStringLiteral("FotoCtrl"), QStringLiteral("Obs"), QStringLiteral("Email")},
                       true)
        .add({inst, 0, point, round, when, code,
              photo.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : photo, obs, email})
        .toInt();
}
