/*
 * Simulates guards walking rounds in real time on an already filled database. load reads each
 * installation's rounds, their points in stored order and the installation's active states. Each
 * step call then plans a walk per installation when none is under way and writes one
 * RondasHistorial row per point whose planned moment has passed. It replans once the walk's pause
 * is over. load must precede step, and calling load again drops any walk in progress.
 */
#include "demo/LiveWalker.h"

#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"
#include "core/db/SqlRunner.h"

#include <QSqlQuery>

LiveWalker::LiveWalker(Connection &connection, quint32 seed) : m_connection(connection), m_random(seed) {}

void LiveWalker::load()
{
    m_sites.clear();
    QSqlQuery q = SqlRunner::run(
        m_connection, QStringLiteral("Select IdRegRdNome, ApIdInstalacao, Tempo from RondaNome"), {});
    // Maps each round id to its installation and its position in that installation's rounds, so
    // point rows attach without a search; points of rounds not read here are ignored.
    QHash<int, QPair<int, int>> roundSite; // round -> (installation, index)
    while (q.next()) {
        Site &site = m_sites[q.value(1).toInt()];
        roundSite.insert(q.value(0).toInt(), {q.value(1).toInt(), int(site.rounds.size())});
        site.rounds << Round{q.value(0).toInt(), q.value(2).toInt(), {}};
    }
    q = SqlRunner::run(m_connection,
                       QStringLiteral("Select ApNomeId, ApPntRonda from RondaPntValid Order By IdRegRdPVal"),
                       {});
    while (q.next()) {
        const auto found = roundSite.constFind(q.value(0).toInt());
        if (found != roundSite.cend())
            m_sites[found->first].rounds[found->second].points << q.value(1).toInt();
    }
    q = SqlRunner::run(m_connection,
                       QStringLiteral("Select IdRegRdEst, ApIdInstalacao from RondasEstado Where Activo = 1"),
                       {});
    // Active states of installations without a round are skipped rather than creating an entry.
    while (q.next())
        if (m_sites.contains(q.value(1).toInt()))
            m_sites[q.value(1).toInt()].states << q.value(0).toInt();
    // Installations without a round with points have nothing to walk.
    for (auto it = m_sites.begin(); it != m_sites.end();) {
        // Runs only after all rows are read, since removing rounds earlier would invalidate the
        // positions kept in roundSite.
        it->rounds.removeIf([](const Round &r) { return r.points.isEmpty(); });
        it = it->rounds.isEmpty() ? m_sites.erase(it) : std::next(it);
    }
}

// The first walks start at once and in a hurry, so that a newcomer sees warnings within a minute.
LiveWalker::Walk LiveWalker::plan(const Site &site, const QDateTime &start, bool first)
{
    Walk walk;
    walk.round = site.rounds.at(m_random.bounded(int(site.rounds.size())));
    static const Kind kinds[] = {Kind::Normal,   Kind::Normal,  Kind::Normal, Kind::Slow,
                                 Kind::Skipping, Kind::Hurried, Kind::GivenUp};
    // Normal is drawn with chance 3/7, and Slow, Skipping, Hurried and GivenUp with 1/7 each.
    walk.kind = first ? Kind::Hurried : kinds[m_random.bounded(int(std::size(kinds)))];
    const int points = int(walk.round.points.size());
    const qint64 tempoMs = qint64(qMax(5, walk.round.tempo)) * 60000;
    // Steps average pace, so a normal walk takes about 80% of the round's time and a slow one
    // 160%. Example: 20 minutes over 6 points gives 192 s per gap, with each step from 96 s to
    // under 288 s.
    qint64 pace = tempoMs * 8 / 10 / qMax(1, points - 1);
    if (walk.kind == Kind::Slow)
        pace = tempoMs * 16 / 10 / qMax(1, points - 1);
    QDateTime at = start;
    for (int k = 0; k < points; ++k) {
        // Skipped points keep a null slot and time still advances past them; a GivenUp walk of 6
        // points leaves out points 3 to 5, and one of a single point writes nothing.
        const bool skipped = (walk.kind == Kind::Skipping && k > 0 && m_random.bounded(3) == 0) ||
                             (walk.kind == Kind::GivenUp && k >= points / 2);
        walk.due << (skipped ? QDateTime() : at);
        const qint64 stepMs = walk.kind == Kind::Hurried
                                  ? 4000 + m_random.bounded(10000)
                                  : pace / 2 + qint64(m_random.bounded(int(qMax<qint64>(1, pace))));
        at = at.addMSecs(stepMs);
    }
    // A pause between walks, as between the guard's rounds.
    walk.pauseUntil = at.addSecs(60 + m_random.bounded(240));
    return walk;
}

void LiveWalker::write(int installation, const Site &site, int point, const QDateTime &when)
{
    const bool problem = !site.states.isEmpty() && m_random.generateDouble() < 0.1;
    const int code = problem ? site.states.at(m_random.bounded(int(site.states.size()))) : 0;
    BatchInsert(m_connection, QStringLiteral("RondasHistorial"),
                {QStringLiteral("ApIdInstalacao"), QStringLiteral("TipoRonda"),
                 QStringLiteral("IdRondaPonto"), QStringLiteral("ApRondaNome"),
                 QStringLiteral("DataPontoLido"), QStringLiteral("CodigoErro"), QStringLiteral("Obs"),
                 QStringLiteral("Email")})
        .add({installation, 1, point, site.walk.round.id, when, code,
              problem ? QStringLiteral("Anomalia assinalada pelo vigilante") : QString(), 0});
}

int LiveWalker::step(const QDateTime &now)
{
    int written = 0;
    for (auto it = m_sites.begin(); it != m_sites.end(); ++it) {
        Site &site = it.value();
        Walk &walk = site.walk;
        // A walk is replanned from this call's now, so the pause actually lasts until the first
        // call after pauseUntil.
        if (walk.due.isEmpty() || (walk.next >= walk.due.size() && now >= walk.pauseUntil))
            walk = plan(site, now, m_first);
        // Catches up on every point due by now, writing each with its planned moment; null slots
        // are consumed without a row, and the loop stops at the first future point.
        while (walk.next < walk.due.size() && (walk.due[walk.next].isNull() || walk.due[walk.next] <= now)) {
            if (!walk.due[walk.next].isNull()) {
                write(it.key(), site, walk.round.points.at(walk.next), walk.due[walk.next]);
                ++written;
            }
            ++walk.next;
        }
    }
    // Walks planned in later calls use the weighted draw only.
    m_first = false;
    return written;
}
