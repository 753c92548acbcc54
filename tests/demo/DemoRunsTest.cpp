// The demo data and rondas-demogen --live hold runs of every status, so that a newcomer sees what
// the compliance window and the warnings panel show.
#include "TestBackends.h"
#include "core/compliance/ComplianceService.h"
#include "core/db/Connection.h"
#include "core/util/Clock.h"
#include "core/util/DayBounds.h"
#include "demo/DemoData.h"
#include "demo/LiveWalker.h"

#include <QSet>
#include <QTest>

class DemoRunsTest : public QObject
{
    Q_OBJECT

    const QDateTime now{QDate(2026, 4, 20), QTime(15, 10)};
    // One SQLite database for both test functions; liveReadings adds readings to the data
    // generated in initTestCase.
    Connection c;
    // Set from generate()'s summary and used by runsOf as the inclusive upper bound of the
    // installation ids 1 to n.
    int installations = 0;

    struct Seen {
        QSet<int> statuses;
        int fastSteps = 0;
        int problems = 0;
    };
    // Collects the statuses seen, and sums fastSteps and problems, over every installation's runs
    // between from and to, judged as at the moment at.
    Seen runsOf(const QDateTime &from, const QDateTime &to, const QDateTime &at)
    {
        Seen seen;
        for (int inst = 1; inst <= installations; ++inst)
            for (const RoundRun &run : ComplianceService::runs(c, inst, from, to, RunRule{}, at)) {
                seen.statuses.insert(int(run.status));
                seen.fastSteps += run.fastSteps;
                seen.problems += run.problems;
            }
        return seen;
    }

private slots:
    void initTestCase()
    {
        Clock::setNow(now);
        c.setParams(TestBackends::freshSqlite(QStringLiteral("demoruns")).params);
        c.open();
        DemoDataOptions o;
        o.installations = 4;
        o.days = 8;
        o.photoShare = 0;
        installations = DemoData(c, o).generate().installations;
    }
    void cleanupTestCase() { Clock::setNow(QDateTime()); }

    void generatedRuns()
    {
        // Spans from the start of the day seven days back to one second past now, judged at now.
        const Seen seen = runsOf(DayBounds::start(now.date().addDays(-7)), now.addSecs(1), now);
        for (RunStatus s : {RunStatus::Complete, RunStatus::Incomplete, RunStatus::OverTime})
            QVERIFY2(seen.statuses.contains(int(s)), qPrintable(RunStatusText::of(s)));
        QVERIFY(seen.fastSteps > 0);
        QVERIFY(seen.problems > 0);
    }

    // Two hours of live readings, looked at as the program would during them.
    void liveReadings()
    {
        LiveWalker walker(c, 7);
        walker.load();
        int written = 0;
        Seen during;
        // Two hours in 5-second steps; every 600 s, at 13 samples from 0 to 7200, the runs are
        // checked as the program would see them at that moment.
        for (int s = 0; s <= 2 * 3600; s += 5) {
            const QDateTime at = now.addSecs(s);
            written += walker.step(at);
            if (s % 600 == 0) {
                const Seen seen = runsOf(now.addSecs(1), at.addSecs(1), at);
                during.statuses.unite(seen.statuses);
                // qMax, not a sum, because each sample counts again the runs already seen in
                // earlier samples.
                during.fastSteps = qMax(during.fastSteps, seen.fastSteps);
            }
        }
        QVERIFY2(written > 50, qPrintable(QString::number(written)));
        QVERIFY(during.fastSteps > 0);
        QVERIFY(during.statuses.contains(int(RunStatus::Late)));
        // Judged four hours after the walk began, when the runs left open during the walk can be
        // judged as finished.
        const Seen after = runsOf(now.addSecs(1), now.addSecs(2 * 3600 + 1), now.addSecs(4 * 3600));
        QVERIFY(after.statuses.contains(int(RunStatus::Incomplete)));
        QVERIFY(after.statuses.contains(int(RunStatus::Complete)));
        QVERIFY(after.problems > 0);
    }
};

QTEST_GUILESS_MAIN(DemoRunsTest)
#include "DemoRunsTest.moc"
