// The validation of a round against its route, on every backend: both modes, the empty cases,
// a point twice in the route, durations, and counts past 16 bits.
#include "core/monitor/RouteValidation.h"
#include "MonitorData.h"
#include "TestBackends.h"
#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"
#include "core/monitor/ProblemTable.h"
#include "core/util/DayBounds.h"

#include <QTest>

using RV = RouteValidation;

// Every test function runs once per backend row and gets a connection prepared anew by init, so
// each one builds its own installation, points and rounds.
class RouteValidationTest : public QObject
{
    Q_OBJECT

    Connection c;
    const QDate day{2026, 2, 28};

    // dayOffset counts days after the fixed day, so at(0, 0, 0, 1) is the midnight that opens the
    // next day, outside a period bounded by the DayBounds of day.
    QDateTime at(int h, int m, int s = 0, int dayOffset = 0) const
    {
        return QDateTime(day.addDays(dayOffset), QTime(h, m, s));
    }

    // Each row becomes "status|time|desc|problem", so a whole result compares as one list; an
    // unread point shows status 0 and the dashed time.
    static QStringList rows(const RV::Result &r)
    {
        QStringList out;
        for (const ValidationRow &row : r.rows)
            out << QStringLiteral("%1|%2|%3|%4").arg(row.statusText(), row.timeText, row.desc, row.problem);
        return out;
    }

private slots:
    // Registered as global data, so QFETCH_GLOBAL in any test function sees the current backend.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("validation")); }

    void init()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        MonitorData::openOn(c, backend.params);
    }

    // Every point of the route, in the order added, each with all its readings of the round in the period.
    void allInPeriod()
    {
        MonitorData d(c);
        const int inst = d.installation(QStringLiteral("I"));
        const int leak = d.state(inst, QStringLiteral("Fuga"));
        const int a = d.point(inst, QStringLiteral("A")), b = d.point(inst, QStringLiteral("B")),
                  x = d.point(inst, QStringLiteral("X"));
        const int round = d.round(inst, QStringLiteral("R")), other = d.round(inst, QStringLiteral("S"));
        // B stands first and last, so its one reading appears in two rows, and X is never read in
        // this round.
        d.route(inst, round, {b, a, x, b});
        d.reading(inst, a, round, at(10, 5), 0);
        // A's readings are added out of time order, yet the rows list them by time. A non-zero
        // code gives status 2 with the state's text as its problem, and 99, a code of no state,
        // leaves the problem empty.
        d.reading(inst, a, round, at(9, 0), leak);
        d.reading(inst, a, round, at(23, 59, 59), 99);
        d.reading(inst, b, round, at(8, 0), 0);
        d.reading(inst, x, other, at(8, 0), 0);       // another round
        d.reading(inst, x, round, at(0, 0, 0, 1), 0); // the next day
        ProblemTable problems;
        problems.load(c, inst);
        RV::Result r(DayBounds::start(day), DayBounds::end(day));
        RV::validateInPeriod(c, RV::loadRoute(c, round), inst, round, problems, r, DayBounds::start(day),
                             DayBounds::end(day));
        QCOMPARE(rows(r),
                 (QStringList{
                     QStringLiteral("1|28.02.26 08:00:00|B|"), QStringLiteral("2|28.02.26 09:00:00|A|Fuga"),
                     QStringLiteral("1|28.02.26 10:05:00|A|"), QStringLiteral("2|28.02.26 23:59:59|A|"),
                     QStringLiteral("0|--.--.-- --:--:--|X|"), QStringLiteral("1|28.02.26 08:00:00|B|")}));
        // Readings are counted per route entry: B's one reading twice plus A's three gives 5, and
        // points counts all four entries, the duplicate included.
        QCOMPARE(r.readings, 5);
        QCOMPARE(r.points, 4);
        // The round ran from the earliest reading found to the latest, as in the other mode.
        QCOMPARE(r.startText(), QStringLiteral("28.02.26 08:00:00"));
        QCOMPARE(r.endText(), QStringLiteral("28.02.26 23:59:59"));
        // The duration counts whole clock minutes: 08:00 to 23:59 is 959 minutes, shown as 15h :
        // 59m, with the seconds of both ends dropped.
        QCOMPARE(r.durationText(), QStringLiteral("15h : 59m"));
        QCOMPARE(r.countText(), QStringLiteral("Total de pontos válidos:5"));
    }

    void emptyRouteAndNoReadings()
    {
        MonitorData d(c);
        const int inst = d.installation(QStringLiteral("Vazia"));
        const int a = d.point(inst, QStringLiteral("A"));
        const int empty = d.round(inst, QStringLiteral("Sem pontos")),
                  unread = d.round(inst, QStringLiteral("N"));
        d.route(inst, unread, {a});
        ProblemTable problems;
        // Mode 0 checks the round against an empty list and mode 1 against the database over 06:00
        // to 18:00, and both must give the same result.
        for (int mode = 0; mode < 2; ++mode) {
            for (int round : {empty, unread}) {
                RV::Result r(at(6, 0), at(18, 0));
                if (mode == 0)
                    RV::validateAgainstList(RV::loadRoute(c, round), round, {}, problems, r);
                else
                    RV::validateInPeriod(c, RV::loadRoute(c, round), inst, round, problems, r, at(6, 0),
                                         at(18, 0));
                // The round without points yields no rows, and the unread one yields its single
                // point as not read.
                QCOMPARE(r.points, round == empty ? 0 : 1);
                QCOMPARE(rows(r), round == empty ? QStringList()
                                                 : QStringList{QStringLiteral("0|--.--.-- --:--:--|A|")});
                // No reading: no start and no end, rather than the period's ends the wrong way round.
                QCOMPARE(r.startText(), QLatin1String(ValidationRow::NotReadTime));
                QCOMPARE(r.endText(), QLatin1String(ValidationRow::NotReadTime));
                QCOMPARE(r.durationText(), QStringLiteral("--:--"));
                QCOMPARE(r.countText(), QStringLiteral("Total de pontos válidos:0"));
            }
        }
    }

    void againstList_data()
    {
        QTest::addColumn<QList<QDateTime>>("times"); // list order; point 1 then point 2, round 5
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("duration");
        const QDate d(2026, 2, 28);
        auto t = [d](int h, int m, int s = 0, int off = 0) {
            return QDateTime(d.addDays(off), QTime(h, m, s));
        };
        // The two times are one second apart, but their minutes 10:00 and 10:01 differ, so the
        // duration is one minute.
        QTest::newRow("within a minute") << QList<QDateTime>{t(10, 0, 59), t(10, 1, 0)} << "28.02.26 10:00:59"
                                         << "28.02.26 10:01:00"
                                         << "00h : 01m";
        QTest::newRow("over midnight") << QList<QDateTime>{t(23, 50), t(0, 10, 0, 1)} << "28.02.26 23:50:00"
                                       << "01.03.26 00:10:00"
                                       << "00h : 20m";
        // The later time is listed first, yet start and end are the earliest and latest times, not
        // the first and last in the list.
        QTest::newRow("75 minutes") << QList<QDateTime>{t(11, 15), t(10, 0)} << "28.02.26 10:00:00"
                                    << "28.02.26 11:15:00"
                                    << "01h : 15m";
        // Hours go past 24 rather than wrapping: 1501 minutes is 25h : 01m.
        QTest::newRow("1501 minutes") << QList<QDateTime>{t(0, 0), t(1, 1, 0, 1)} << "28.02.26 00:00:00"
                                      << "01.03.26 01:01:00"
                                      << "25h : 01m";
        // With a single reading, start and end coincide and no duration is shown.
        QTest::newRow("one reading") << QList<QDateTime>{t(9, 30)} << "28.02.26 09:30:00"
                                     << "28.02.26 09:30:00"
                                     << "--:--";
    }

    // The first reading of each point and round in the list's order is taken, wherever it lies.
    void againstList()
    {
        QFETCH(QList<QDateTime>, times);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, duration);
        // This entry belongs to round 4 and lies a minute before the first time; if it were taken,
        // the start would move a minute earlier.
        QList<RV::ListedReading> listed{{1, 4, times.first().addSecs(-60), 0}}; // another round
        for (int i = 0; i < times.size(); ++i)
            listed << RV::ListedReading{i + 1, 5, times[i], 0};
        listed << RV::ListedReading{1, 5, times.first().addSecs(30), 0}; // later in the list: not taken
        // The period spans every test time, from 1 February to 5 March.
        RV::Result r(DayBounds::start(QDate(2026, 2, 1)), DayBounds::end(QDate(2026, 3, 5)));
        RV::validateAgainstList({{1, QStringLiteral("P1")}, {2, QStringLiteral("P2")}}, 5, listed,
                                ProblemTable(), r);
        QCOMPARE(r.startText(), start);
        QCOMPARE(r.endText(), end);
        QCOMPARE(r.durationText(), duration);
        // Only the first entry per point and round counts, so the round-4 entry and the later
        // duplicate add nothing.
        QCOMPARE(r.readings, times.size());
        // If the leading round-4 entry counts as index 0, the last reading taken sits at index
        // times.size(), just before the duplicate.
        QCOMPARE(r.lastFoundListRow, int(times.size()));
    }

    // More readings of one point than a 16-bit counter holds.
    void countsPast16Bits()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        // A single backend, sqlite, is enough for the 16-bit check.
        if (backend.name != QLatin1String("sqlite"))
            QSKIP("one backend is enough for the counter");
        MonitorData d(c);
        const int inst = d.installation(QStringLiteral("Contagem"));
        const int p = d.point(inst, QStringLiteral("P"));
        const int round = d.round(inst, QStringLiteral("R"));
        d.route(inst, round, {p});
        // All 65537 inserts are committed as one transaction.
        c.database().transaction();
        BatchInsert insert(c, QStringLiteral("RondasHistorial"),
                           {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdRondaPonto"),
                            QStringLiteral("ApRondaNome"), QStringLiteral("DataPontoLido"),
                            QStringLiteral("CodigoErro")});
        // 65537 is 2^16 + 1, so a count kept in 16 bits would wrap to 1.
        const int n = 65537;
        for (int i = 0; i < n; ++i)
            insert.add({inst, p, round, at(0, 0).addMSecs(i), 0});
        c.database().commit();
        RV::Result r(DayBounds::start(day), DayBounds::end(day));
        RV::validateInPeriod(c, RV::loadRoute(c, round), inst, round, ProblemTable(), r,
                             DayBounds::start(day), DayBounds::end(day));
        QCOMPARE(r.readings, n);
        // Every reading gets its own row, beyond 65535 as well.
        QCOMPARE(r.rows.size(), n);
        QCOMPARE(r.countText(), QStringLiteral("Total de pontos válidos:65537"));
    }
};

QTEST_GUILESS_MAIN(RouteValidationTest)
#include "RouteValidationTest.moc"
