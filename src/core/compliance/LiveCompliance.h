#pragma once

#include "core/compliance/ComplianceReading.h"
#include "core/compliance/RoundRoute.h"
#include "core/compliance/RoundRun.h"
#include "core/compliance/RunRule.h"
#include "core/compliance/Warning.h"

#include <QHash>
#include <QList>
#include <QSet>

class Connection;

// The runs of the scope's installations while the program runs. The first look reads the
// readings since the start of yesterday (so that a run across midnight stays whole) and the last
// key; every later look reads only the readings above the last key seen, by the key's index, and
// recomputes the runs in memory.
//
//     LiveCompliance live(connection, {{3, "Armazém"}}, rule);
//     live.start(Clock::now());
//     ... every interval: const QSet<int> changed = live.check(Clock::now());
//     for (const Warning &w : live.warnings(Clock::now())) store.add(w);
class LiveCompliance
{
public:
    LiveCompliance(Connection &connection, const QHash<int, QString> &installations, const RunRule &rule);

    void start(const QDateTime &now);
    // Returns the installations that received readings.
    QSet<int> check(const QDateTime &now);
    // Today's late and incomplete runs, fast steps and readings with a problem, each once by key.
    QList<Warning> warnings(const QDateTime &now) const;
    QList<RoundRun> runs(int installation, const QDateTime &now) const;
    qint64 lastKey() const { return m_lastKey; }

private:
    struct Site {
        QString name;
        InstallationRoutes routes;
        QList<ComplianceReading> readings; // since the start of yesterday, in time order
    };

    void reload(int installation, const QDateTime &now);
    void warningsOf(const Site &site, const RoundRun &run, const QDate &today, QList<Warning> &out) const;

    Connection &m_connection;
    RunRule m_rule;
    QHash<int, Site> m_sites;
    qint64 m_lastKey = 0;
    QDate m_day;
};
