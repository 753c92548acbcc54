#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRandomGenerator>

class Connection;

// Keeps writing plausible readings as time passes (rondas-demogen --live), so that the warnings
// panel of a running program fills: at each installation one round is walked at a time, most of
// them in order and in time, some slowly (over time, late while under way), some skipping points
// (incomplete), some in a hurry (fast steps, the tags carried to the booth), some given up
// halfway; a tenth of the readings report a problem.
class LiveWalker
{
public:
    enum class Kind { Normal, Slow, Skipping, Hurried, GivenUp };

    LiveWalker(Connection &connection, quint32 seed);

    // Reads the installations, their rounds, routes and active states.
    void load();
    // Writes the readings due by `now`, and starts the next walk where one has ended; returns
    // how many readings it wrote.
    int step(const QDateTime &now);

private:
    struct Round {
        int id = 0;
        int tempo = 0;
        QList<int> points;
    };
    struct Walk {
        Round round;
        Kind kind = Kind::Normal;
        QList<QDateTime> due; // one moment a point; empty moment: the point is skipped
        int next = 0;
        QDateTime pauseUntil;
    };
    struct Site {
        QList<Round> rounds;
        QList<int> states;
        Walk walk;
    };

    Walk plan(const Site &site, const QDateTime &start, bool first);
    void write(int installation, const Site &site, int point, const QDateTime &when);

    Connection &m_connection;
    QRandomGenerator m_random;
    QHash<int, Site> m_sites;
    bool m_first = true;
};
