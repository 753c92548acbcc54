#include "core/compliance/RunBuilder.h"

#include <QSet>
#include <memory>

// A round's route as the builder walks it: where each point stands in it.
struct RunBuilder::RouteIndex {
    QList<int> distinctPoints;        // each point once, in route order
    QHash<int, QList<int>> positions; // point -> its positions in the route, ascending
    int distinct = 0;
    qint64 limitSeconds = 0;
};

// The state of a run that a later reading may still join.
struct RunBuilder::Open {
    int runIndex = -1;
    std::shared_ptr<const RouteIndex> route;
    QHash<int, int> reads; // point -> readings of it in the run
    int reached = -1;      // the route position reached so far
    int lastRoutePoint = 0;
    int pointsRead = 0; // distinct route points read
    int lastPoint = 0;
    qint64 lastMs = 0;
};

RoundRun RunBuilder::newRun(const ComplianceReading &r) const
{
    RoundRun run;
    run.installation = r.installation;
    run.roundId = r.roundId;
    const auto round = m_routes.rounds.constFind(r.roundId);
    run.roundExists = round != m_routes.rounds.cend();
    if (run.roundExists) {
        run.roundName = round->name;
        run.tempo = round->tempo;
    }
    return run;
}

bool RunBuilder::startsNewRun(const Open &open, const ComplianceReading &r) const
{
    // Two readings at most the limit apart belong to one run, exactly the limit included.
    if (r.ms() - open.lastMs > open.route->limitSeconds * 1000)
        return true;
    // A run that has read its whole route ends when a point of it comes again, unless that is the
    // point just read (a guard who reads the last tag twice has not started the next round).
    return open.route->distinct > 0 && open.pointsRead == open.route->distinct &&
           open.route->positions.contains(r.pointId) && open.reads.contains(r.pointId) &&
           r.pointId != open.lastPoint;
}

void RunBuilder::add(RoundRun &run, Open &open, const ComplianceReading &r) const
{
    RoundRun::Step step;
    step.reading = r;
    step.point = m_routes.pointName(r.pointId);
    const auto positions = open.route->positions.constFind(r.pointId);
    step.outsideRoute = positions == open.route->positions.cend();
    int &reads = open.reads[r.pointId];
    ++reads;
    if (step.outsideRoute) {
        if (reads == 1)
            run.outside << step.point;
    } else {
        if (reads == 1) {
            ++run.pointsRead;
            ++open.pointsRead;
        }
        // A point read again at once moves nothing; otherwise the run moves on to the point's
        // next position in the route, and a point with no position after the one reached was
        // read out of order.
        if (r.pointId != open.lastRoutePoint) {
            int next = -1;
            for (int p : *positions)
                if (p > open.reached) {
                    next = p;
                    break;
                }
            if (next < 0) {
                step.outOfOrder = open.reached >= 0;
                next = positions->last();
            }
            open.reached = next;
            open.lastRoutePoint = r.pointId;
        }
    }
    if (!run.steps.isEmpty()) {
        const ComplianceReading &previous = run.steps.last().reading;
        step.fast =
            previous.pointId != r.pointId && r.ms() - previous.ms() < qint64(m_rule.fastStepSeconds) * 1000;
    }
    run.outOfOrder += step.outOfOrder;
    run.fastSteps += step.fast;
    run.problems += r.code > 0;
    run.steps << step;
    open.lastPoint = r.pointId;
    open.lastMs = r.ms();
}

void RunBuilder::finish(RoundRun &run, const Open &open, const QDateTime &now) const
{
    run.routePoints = open.route->distinct;
    for (int p : open.route->distinctPoints)
        if (!open.reads.contains(p))
            run.missed << m_routes.pointName(p);
    // Each point once, at its first reading, if read more often than the route lists it.
    QSet<int> seen;
    seen.reserve(open.reads.size());
    for (const RoundRun::Step &s : run.steps) {
        const int p = s.reading.pointId;
        if (seen.contains(p))
            continue;
        seen.insert(p);
        const auto positions = open.route->positions.constFind(p);
        const qsizetype listed = positions == open.route->positions.cend() ? 1 : positions->size();
        if (open.reads.value(p) > listed)
            run.repeated << s.point;
    }
    run.overTime = run.tempo > 0 && run.durationMs() > qint64(run.tempo) * 60000;
    run.status = statusOf(run, open.route->limitSeconds, now);
}

RunStatus RunBuilder::statusOf(const RoundRun &run, qint64 limitSeconds, const QDateTime &now)
{
    if (!run.roundExists)
        return RunStatus::UnknownRound;
    if (!run.missed.isEmpty()) {
        // A run that a next reading could still join is not over yet.
        const qint64 nowMs = ComplianceReading::wallMs(now);
        if (nowMs - run.steps.last().reading.ms() <= limitSeconds * 1000) {
            if (run.tempo > 0 && nowMs - run.steps.first().reading.ms() > qint64(run.tempo) * 60000)
                return RunStatus::Late;
            return RunStatus::InProgress;
        }
        return RunStatus::Incomplete;
    }
    return run.overTime ? RunStatus::OverTime : RunStatus::Complete;
}

QList<RoundRun> RunBuilder::build(const QList<ComplianceReading> &readings, const QDateTime &now) const
{
    QHash<int, std::shared_ptr<const RouteIndex>> indexes;
    auto indexOf = [&](int roundId) {
        auto found = indexes.constFind(roundId);
        if (found != indexes.cend())
            return *found;
        auto index = std::make_shared<RouteIndex>();
        const RoundRoute route = m_routes.rounds.value(roundId);
        for (int i = 0; i < route.points.size(); ++i) {
            QList<int> &at = index->positions[route.points[i]];
            if (at.isEmpty())
                index->distinctPoints << route.points[i];
            at << i;
        }
        index->distinct = int(index->positions.size());
        index->limitSeconds = m_rule.gapLimitSeconds(route.tempo);
        indexes.insert(roundId, index);
        return std::shared_ptr<const RouteIndex>(index);
    };

    QList<RoundRun> runs;
    QList<Open> states;
    QHash<int, int> openByRound; // round -> index into states
    for (const ComplianceReading &r : readings) {
        auto open = openByRound.constFind(r.roundId);
        if (open == openByRound.cend() || startsNewRun(states[*open], r)) {
            Open state;
            state.runIndex = int(runs.size());
            state.route = indexOf(r.roundId);
            runs << newRun(r);
            states << state;
            open = openByRound.insert(r.roundId, int(states.size()) - 1);
        }
        Open &state = states[*open];
        add(runs[state.runIndex], state, r);
    }
    for (const Open &state : states)
        finish(runs[state.runIndex], state, now);
    return runs;
}
