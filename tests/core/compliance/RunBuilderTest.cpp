// The run rule at its edges: where runs are cut, what each run shows against its route, and its
// status, on readings made up in memory.
#include "core/compliance/RunBuilder.h"

#include <QTest>

// Lets RunStatus be a column in status_data and be fetched with QFETCH.
Q_DECLARE_METATYPE(RunStatus)

class RunBuilderTest : public QObject
{
    Q_OBJECT

    const QDateTime t0{QDate(2026, 3, 10), QTime(22, 0)};
    // routes, rule and nextKey are reset in init, so changes made by one test slot do not reach
    // the next.
    InstallationRoutes routes;
    RunRule rule;
    qint64 nextKey = 1;

    // X is named in pointNames but lies in no route, so reading it counts as outside the route.
    enum Point { A = 1, B, C, D, X = 99 };
    // Removed has no entry in routes, which is how a round deleted from the database looks to
    // RunBuilder.
    enum Round { R = 7, Untimed = 8, Empty = 9, Removed = 50 };

    // Every reading belongs to installation 1 and is placed `ms` after t0; keys count up from 1 in
    // call order.
    ComplianceReading at(int round, int point, qint64 ms, int code = 0)
    {
        return ComplianceReading{nextKey++, 1, point, round, ComplianceReading::wallMs(t0.addMSecs(ms)),
                                 code};
    }
    // Long after every run, so that none is still open.
    QDateTime later() const { return t0.addDays(2); }

    // A new RunBuilder is made on every call, so changes a test makes to routes or rule take
    // effect in the next build.
    QList<RoundRun> build(const QList<ComplianceReading> &readings, const QDateTime &now)
    {
        return RunBuilder(routes, rule).build(readings, now);
    }
    static QList<int> sizes(const QList<RoundRun> &runs)
    {
        QList<int> out;
        for (const RoundRun &r : runs)
            out << int(r.steps.size());
        return out;
    }

private slots:
    // R has Tempo 30 and the route A, B, C, D; Untimed has Tempo 0 and the route A, B; Empty has
    // Tempo 10 and no points.
    void init()
    {
        nextKey = 1;
        rule = RunRule{};
        routes = InstallationRoutes{};
        routes.rounds.insert(R, RoundRoute{R, QStringLiteral("Ronda"), 30, {A, B, C, D}});
        routes.rounds.insert(Untimed, RoundRoute{Untimed, QStringLiteral("Livre"), 0, {A, B}});
        routes.rounds.insert(Empty, RoundRoute{Empty, QStringLiteral("Vazia"), 10, {}});
        routes.pointNames = {{A, QStringLiteral("Portão")},
                             {B, QStringLiteral("Cais")},
                             {C, QStringLiteral("Armazém")},
                             {D, QStringLiteral("Escritório")},
                             {X, QStringLiteral("Bar")}};
    }

    // Tempo 30 gives a limit of 60 minutes; Tempo 10 the least, 30; Tempo 0 the setting.
    void gapLimit_data()
    {
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("withoutTempo");
        QTest::addColumn<qint64>("gapMs");
        QTest::addColumn<int>("runs");
        // 3 600 000 ms is exactly 60 minutes, twice Tempo 30, and still joins the two readings;
        // one millisecond more cuts them into two runs.
        QTest::newRow("exactly twice Tempo") << int(R) << 30 << 60 << qint64(3600000) << 1;
        QTest::newRow("a millisecond past twice Tempo") << int(R) << 30 << 60 << qint64(3600001) << 2;
        // Twice Tempo 10 is only 20 minutes, so the 30-minute floor of 1 800 000 ms applies
        // instead.
        QTest::newRow("short Tempo: 30 minutes at least") << int(R) << 10 << 60 << qint64(1800000) << 1;
        QTest::newRow("short Tempo: past 30 minutes") << int(R) << 10 << 60 << qint64(1800001) << 2;
        QTest::newRow("Tempo 0: the setting") << int(Untimed) << 0 << 45 << qint64(2700000) << 1;
        QTest::newRow("Tempo 0: past the setting") << int(Untimed) << 0 << 45 << qint64(2700001) << 2;
        // A round without a route uses gapWithoutTempoMinutes, here 60, so 3 600 001 ms cuts.
        QTest::newRow("removed round: the setting") << int(Removed) << 0 << 60 << qint64(3600001) << 2;
    }
    void gapLimit()
    {
        QFETCH(int, round);
        QFETCH(int, tempo);
        QFETCH(int, withoutTempo);
        QFETCH(qint64, gapMs);
        QFETCH(int, runs);
        // Removed has no route to change, so only the setting in gapWithoutTempoMinutes applies to
        // it.
        if (routes.rounds.contains(round))
            routes.rounds[round].tempo = tempo;
        rule.gapWithoutTempoMinutes = withoutTempo;
        QCOMPARE(build({at(round, A, 0), at(round, B, gapMs)}, later()).size(), runs);
    }

    // Late in the evening, on past midnight: one run, whatever the day.
    void acrossMidnight()
    {
        const qint64 minute = 60000;
        // The readings fall at 23:40, 23:50, 00:05 and 00:10; each gap of 10, 15 and 5 minutes is
        // under the 60-minute limit, so the date change does not cut the run.
        const auto runs = build(
            {at(R, A, 100 * minute), at(R, B, 110 * minute), at(R, C, 125 * minute), at(R, D, 130 * minute)},
            later());
        QCOMPARE(sizes(runs), QList<int>{4});
        QCOMPARE(runs[0].start(), QDateTime(t0.date(), QTime(23, 40)));
        QCOMPARE(runs[0].end(), QDateTime(t0.date().addDays(1), QTime(0, 10)));
        QCOMPARE(runs[0].durationText(), QStringLiteral("00:30:00"));
        QCOMPARE(runs[0].status, RunStatus::Complete);
    }

    // A round walked twice without a pause makes two runs; the last tag read twice does not.
    void roundReadTwiceInARow()
    {
        // A, at 240 000 ms, comes after D has completed the route, so it starts a second run even
        // though the gap is only one minute.
        auto runs = build({at(R, A, 0), at(R, B, 60000), at(R, C, 120000), at(R, D, 180000), at(R, A, 240000),
                           at(R, B, 300000), at(R, C, 360000), at(R, D, 420000)},
                          later());
        QCOMPARE(sizes(runs), (QList<int>{4, 4}));
        QCOMPARE(runs[1].status, RunStatus::Complete);
        // A second D after a completed route stays in the same run and is listed as repeated.
        runs = build({at(R, A, 0), at(R, B, 60000), at(R, C, 120000), at(R, D, 180000), at(R, D, 240000)},
                     later());
        QCOMPARE(sizes(runs), QList<int>{5});
        QCOMPARE(runs[0].repeated, QStringList{QStringLiteral("Escritório")});
        // A round that has not read its whole route yet goes on through a repeat.
        runs = build({at(R, A, 0), at(R, B, 60000), at(R, A, 120000), at(R, C, 180000), at(R, D, 240000)},
                     later());
        QCOMPARE(sizes(runs), QList<int>{5});
        QCOMPARE(runs[0].outOfOrder, 1);
    }

    // Two rounds read in the same hour each keep their own runs.
    void roundsInterleaved()
    {
        const auto runs =
            build({at(R, A, 0), at(Untimed, A, 10000), at(R, B, 60000), at(Untimed, B, 70000)}, later());
        QCOMPARE(sizes(runs), (QList<int>{2, 2}));
        QCOMPARE(runs[0].roundId, int(R));
        QCOMPARE(runs[1].roundId, int(Untimed));
        QCOMPARE(runs[1].status, RunStatus::Complete);
    }

    void outsideRouteAndRemovedRound()
    {
        // X is read twice, so it is listed both as outside the route and as repeated; the run is
        // still complete because A to D were all read.
        auto runs = build({at(R, A, 0), at(R, X, 60000), at(R, B, 120000), at(R, C, 180000), at(R, D, 240000),
                           at(R, X, 300000)},
                          later());
        QCOMPARE(sizes(runs), QList<int>{6});
        QCOMPARE(runs[0].outside, QStringList{QStringLiteral("Bar")});
        QCOMPARE(runs[0].repeated, QStringList{QStringLiteral("Bar")});
        QVERIFY(runs[0].steps[1].outsideRoute);
        QCOMPARE(runs[0].status, RunStatus::Complete);

        // Point 12345 has no name, so it appears as "ponto 12345"; a round with no route has an
        // empty roundName, and every point read is outside.
        runs = build({at(Removed, A, 0), at(Removed, 12345, 60000)}, later());
        QCOMPARE(sizes(runs), QList<int>{2});
        QCOMPARE(runs[0].status, RunStatus::UnknownRound);
        QVERIFY(runs[0].roundName.isEmpty());
        QCOMPARE(runs[0].outside, (QStringList{QStringLiteral("Portão"), QStringLiteral("ponto 12345")}));

        // A round whose route is empty: every reading lies outside it, nothing is missed.
        runs = build({at(Empty, A, 0), at(Empty, B, 60000)}, later());
        QCOMPARE(runs[0].status, RunStatus::Complete);
        QCOMPARE(runs[0].outside.size(), 2);
    }

    // Each status, at the moment `now` (minutes after the first reading).
    void status_data()
    {
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<int>("stepMinutes");
        QTest::addColumn<int>("nowMinutes");
        QTest::addColumn<RunStatus>("status");
        QTest::addColumn<QStringList>("missed");
        // R has Tempo 30, so the gap limit is 60 minutes; readings are placed stepMinutes apart,
        // starting at t0.
        const QList<int> all{A, B, C, D}, half{A, B};
        const QStringList none, rest{QStringLiteral("Armazém"), QStringLiteral("Escritório")};
        QTest::newRow("complete") << all << 5 << 600 << RunStatus::Complete << none;
        // The last reading is at 30 minutes, exactly Tempo, which still counts as complete; at
        // 11-minute steps the run takes 33 minutes and is over time.
        QTest::newRow("complete, exactly Tempo") << all << 10 << 31 << RunStatus::Complete << none;
        QTest::newRow("over time") << all << 11 << 600 << RunStatus::OverTime << none;
        QTest::newRow("in progress") << half << 10 << 25 << RunStatus::InProgress << rest;
        // A and B are read at 0 and 10 minutes; at minute 30 the run is still within Tempo, and at
        // 31 it is late.
        QTest::newRow("in progress at Tempo") << half << 10 << 30 << RunStatus::InProgress << rest;
        QTest::newRow("late") << half << 10 << 31 << RunStatus::Late << rest;
        // The gap limit runs from the last reading at minute 10, so the run stays late up to
        // minute 70 and becomes incomplete at 71.
        QTest::newRow("late until the gap limit") << half << 10 << 70 << RunStatus::Late << rest;
        QTest::newRow("incomplete past the gap limit") << half << 10 << 71 << RunStatus::Incomplete << rest;
    }
    void status()
    {
        QFETCH(QList<int>, points);
        QFETCH(int, stepMinutes);
        QFETCH(int, nowMinutes);
        QFETCH(RunStatus, status);
        QFETCH(QStringList, missed);
        QList<ComplianceReading> readings;
        for (int i = 0; i < points.size(); ++i)
            readings << at(R, points[i], qint64(i) * stepMinutes * 60000);
        // `now` is nowMinutes after t0, the time of the first reading.
        const auto runs = build(readings, t0.addSecs(qint64(nowMinutes) * 60));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].status, status);
        QCOMPARE(runs[0].missed, missed);
        QCOMPARE(runs[0].pointsRead, int(points.size()));
        QCOMPARE(runs[0].routePoints, 4);
    }

    // Fast: a step to another point shorter than the limit; the limit itself is not fast, nor is
    // the same tag read twice.
    void fastSteps()
    {
        // Step times are 20 000, 19 999, 1 and 1 ms; with the default rule 20 000 ms is not fast
        // and 19 999 ms is, and C to C is the same tag, so only the third and fifth steps are
        // fast.
        const auto runs =
            build({at(R, A, 0), at(R, B, 20000), at(R, C, 39999), at(R, C, 40000), at(R, D, 40001)}, later());
        QCOMPARE(runs[0].fastSteps, 2);
        QList<bool> fast;
        for (const RoundRun::Step &s : runs[0].steps)
            fast << s.fast;
        QCOMPARE(fast, (QList<bool>{false, false, true, false, true}));
        rule.fastStepSeconds = 5;
        // Lowering fastStepSeconds to 5 makes a 4 999 ms step fast.
        QCOMPARE(build({at(R, A, 0), at(R, B, 4999)}, later())[0].fastSteps, 1);
    }

    void outOfOrderAndProblems()
    {
        const auto runs =
            build({at(R, A, 0, 3), at(R, C, 60000), at(R, B, 120000, -1), at(R, D, 180000, 4)}, later());
        QCOMPARE(runs[0].outOfOrder, 1);
        QVERIFY(runs[0].steps[2].outOfOrder);
        QCOMPARE(runs[0].problems, 2); // codes above 0 only
        // A point listed twice in the route is in order at either of its places.
        routes.rounds[R].points = {A, B, A, C};
        const auto twice = build({at(R, A, 0), at(R, B, 60000), at(R, A, 120000), at(R, C, 180000)}, later());
        QCOMPARE(twice[0].outOfOrder, 0);
        QCOMPARE(twice[0].repeated, QStringList());
        QCOMPARE(twice[0].routePoints, 3);
    }
};

QTEST_GUILESS_MAIN(RunBuilderTest)
#include "RunBuilderTest.moc"
