/*
 * Keeps each tracked installation's routes and readings in memory and rebuilds runs and warnings
 * from them with RunBuilder on every call, without caching runs. start loads a window of readings
 * per site and records the highest reading key. check then adds only the readings above that key,
 * placing each in time order, and rereads the routes of the sites that changed. Because check
 * calls start whenever the date differs from the stored day, its first call, when no day is stored
 * yet, also loads everything.
 */
#include "core/compliance/LiveCompliance.h"

#include "core/compliance/ComplianceSource.h"
#include "core/compliance/RunBuilder.h"
#include "core/util/DayBounds.h"

#include <algorithm>

namespace
{

// Module tags on the warnings: run-level ones versus single readings with a problem.
const QString RunsModule = QStringLiteral("cumprimento");
const QString ReadingsModule = QStringLiteral("leituras");

QString clock(const QDateTime &when)
{
    return when.toString(QStringLiteral("hh:mm:ss"));
}

Warning warning(const QString &key, const QDateTime &when, const QString &text, const QString &module)
{
    Warning w;
    w.key = key;
    w.when = when;
    w.text = text;
    w.module = module;
    return w;
}

// Orders by wall time, then by key, the same order as ComplianceSource::readings.
bool earlier(const ComplianceReading &a, const ComplianceReading &b)
{
    return a.ms() != b.ms() ? a.ms() < b.ms() : a.id < b.id;
}

} // namespace

LiveCompliance::LiveCompliance(Connection &connection, const QHash<int, QString> &installations,
                               const RunRule &rule)
    : m_connection(connection), m_rule(rule)
{
    // Only these installations are tracked; check skips readings of any others.
    for (auto it = installations.cbegin(); it != installations.cend(); ++it)
        m_sites[it.key()].name = it.value();
}

void LiveCompliance::start(const QDateTime &now)
{
    m_day = now.date();
    m_lastKey = ComplianceSource::lastKey(m_connection);
    for (auto it = m_sites.begin(); it != m_sites.end(); ++it) {
        reload(it.key(), now);
        // A reading written since the last key was read comes with the next look, not twice.
        it->readings.removeIf([&](const ComplianceReading &r) { return r.id > m_lastKey; });
    }
}

void LiveCompliance::reload(int installation, const QDateTime &now)
{
    Site &site = m_sites[installation];
    site.routes = ComplianceSource::routes(m_connection, installation);
    // Example: with now on the 13th the window is [12th 00:00, 15th 00:00).
    site.readings =
        ComplianceSource::readings(m_connection, installation, DayBounds::start(now.date().addDays(-1)),
                                   DayBounds::start(now.date().addDays(2)));
}

QSet<int> LiveCompliance::check(const QDateTime &now)
{
    // On a new day every site is reloaded, readings before yesterday are dropped, and every
    // installation is reported as changed.
    if (now.date() != m_day) {
        start(now);
        const QList<int> all = m_sites.keys();
        return QSet<int>(all.cbegin(), all.cend());
    }
    QSet<int> changed;
    for (const ComplianceReading &r : ComplianceSource::readingsAfter(m_connection, m_lastKey)) {
        // The key advances even for skipped installations, so their readings are not fetched
        // again.
        m_lastKey = qMax(m_lastKey, r.id);
        auto site = m_sites.find(r.installation);
        if (site == m_sites.end())
            continue;
        // Readings mostly come in time order; one that comes late takes its place.
        auto &list = site->readings;
        // upper_bound puts a reading after any equal ones; for example, with times 10, 20 and 30,
        // a late reading at 15 goes to index 1.
        list.insert(std::upper_bound(list.begin(), list.end(), r, earlier) - list.begin(), r);
        changed.insert(r.installation);
    }
    // The rounds may have been changed since: their routes are read again with their readings.
    for (int installation : changed)
        m_sites[installation].routes = ComplianceSource::routes(m_connection, installation);
    return changed;
}

QList<RoundRun> LiveCompliance::runs(int installation, const QDateTime &now) const
{
    const auto site = m_sites.constFind(installation);
    if (site == m_sites.cend())
        return {};
    return RunBuilder(site->routes, m_rule).build(site->readings, now);
}

QList<Warning> LiveCompliance::warnings(const QDateTime &now) const
{
    QList<Warning> out;
    for (auto it = m_sites.cbegin(); it != m_sites.cend(); ++it)
        for (const RoundRun &run : RunBuilder(it->routes, m_rule).build(it->readings, now))
            warningsOf(*it, run, now.date(), out);
    // A stable sort keeps each site's order among warnings with the same time.
    std::stable_sort(out.begin(), out.end(),
                     [](const Warning &a, const Warning &b) { return a.when < b.when; });
    return out;
}

void LiveCompliance::warningsOf(const Site &site, const RoundRun &run, const QDate &today,
                                QList<Warning> &out) const
{
    const QString where = QStringLiteral("%1 em %2").arg(run.roundText(), site.name);
    // Today's start on the readings' wall-millisecond scale, so the step filter below compares
    // integers.
    const qint64 todayMs = today.toJulianDay() * ComplianceReading::DayMs;
    // Built from the installation and the run's first reading key, so the same run gives the same
    // key on every look.
    const QString runKey = QStringLiteral("%1:%2").arg(run.installation).arg(run.key());
    // A late warning is dated at start plus Tempo; for example, a start at 08:00 with Tempo 45
    // gives 08:45.
    if (run.end().date() == today && run.status == RunStatus::Late)
        out << warning(QStringLiteral("late:") + runKey, run.start().addSecs(qint64(run.tempo) * 60),
                       QStringLiteral("Ronda atrasada: %1, começada às %2, faltam %3 de %4 pontos")
                           .arg(where, clock(run.start()))
                           .arg(run.missed.size())
                           .arg(run.routePoints),
                       RunsModule);
    if (run.end().date() == today && run.status == RunStatus::Incomplete)
        out << warning(QStringLiteral("incomplete:") + runKey, run.end(),
                       QStringLiteral("Ronda incompleta: %1, começada às %2, em falta: %3")
                           .arg(where, clock(run.start()), run.missed.join(QStringLiteral(", "))),
                       RunsModule);
    for (qsizetype i = 0; i < run.steps.size(); ++i) {
        const RoundRun::Step &s = run.steps[i];
        // Only steps read in [todayMs, todayMs + DayMs) raise warnings.
        if (s.reading.ms() < todayMs || s.reading.ms() >= todayMs + ComplianceReading::DayMs)
            continue;
        // The gap is measured from the previous step and truncated to seconds, so 12 500 ms shows
        // as 12 s.
        if (s.fast)
            out << warning(QStringLiteral("fast:%1").arg(s.reading.id), s.reading.when(),
                           QStringLiteral("Passo rápido: %1, de %2 a %3 em %4 s")
                               .arg(where, run.steps[i - 1].point, s.point)
                               .arg((s.reading.ms() - run.steps[i - 1].reading.ms()) / 1000),
                           RunsModule);
        // The text comes from the state's Avisos, or "estado N" when the code has no entry.
        if (s.reading.code > 0)
            out << warning(QStringLiteral("problem:%1").arg(s.reading.id), s.reading.when(),
                           QStringLiteral("Leitura com problema: %1 em %2, ronda %3: %4")
                               .arg(s.point, site.name, run.roundText(),
                                    site.routes.stateTexts.value(
                                        s.reading.code, QStringLiteral("estado %1").arg(s.reading.code))),
                           ReadingsModule);
    }
}
