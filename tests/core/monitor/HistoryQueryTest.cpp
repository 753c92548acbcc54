// The readings list's SQL, run through Query on every backend: filters, search, round, ordering,
// the ends of a day, and the problem table of an installation with many states.
#include "MonitorData.h"
#include "TestBackends.h"
#include "core/db/Connection.h"
#include "core/db/LikePattern.h"
#include "core/db/Query.h"
#include "core/monitor/HistorySql.h"
#include "core/monitor/ProblemTable.h"
#include "core/monitor/WeekCounts.h"
#include "core/util/DayBounds.h"

#include <QTest>

// Every test runs once per backend row. init fills the database only on the first test for a
// backend, and the ids kept in the members are reused by the later tests on that backend.
class HistoryQueryTest : public QObject
{
    Q_OBJECT

    Connection c;
    // These are set by init on the first test for each backend and stay valid while the same
    // database stays open.
    int inst = 0, s1 = 0, s2 = 0, r1 = 0, r2 = 0;
    // All fixture readings are placed on or around this day. Both the filters and the week chart
    // are checked against it.
    const QDate day{2026, 3, 10};

    // Builds the SQL for the filter, binds each named parameter and returns the Obs column in
    // result order. A test therefore checks both which readings come back and their order.
    QStringList list(const HistoryFilter &filter)
    {
        const HistorySql::Statement s = HistorySql::build(filter);
        Query q(&c);
        q.sql() = s.lines;
        for (auto it = s.params.begin(); it != s.params.end(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        QStringList obs;
        for (int row = 0; row < q.recordCount(); ++row)
            obs << q.valueAt(row, QStringLiteral("Obs")).toString();
        return obs;
    }

    // Covers the whole of day for inst with any problem code. Tests narrow this filter further.
    HistoryFilter dayFilter() const
    {
        HistoryFilter f;
        f.idInstalacao = inst;
        // A reading at 23:59:59.999 is expected inside the day, and the next day's 00:00 and the
        // previous day's 23:59:59.999 outside it.
        f.start = DayBounds::start(day);
        f.end = DayBounds::end(day);
        f.problem = HistoryFilter::Problem::Any;
        return f;
    }

private slots:
    // Adds one data row per backend, so each test function runs on every backend.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("history")); }

    void init()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        // false means this backend's database is already open and already holds these rows.
        // Inserting them again would duplicate readings and break every count below.
        if (!MonitorData::openOn(c, backend.params))
            return;
        MonitorData d(c);
        inst = d.installation(QStringLiteral("Armazém"));
        const int other = d.installation(QStringLiteral("Outra"));
        s1 = d.state(inst, QStringLiteral("Porta aberta"));
        s2 = d.state(inst, QStringLiteral("Luz fundida"));
        const int portao = d.point(inst, QStringLiteral("Portão Norte"));
        const int patio = d.point(inst, QStringLiteral("Patio"));
        const int arvore = d.point(inst, QStringLiteral("Árvore"));
        const int escada = d.point(inst, QStringLiteral("Escada"));
        r1 = d.round(inst, QStringLiteral("Noite"));
        r2 = d.round(inst, QStringLiteral("Dia"));
        auto at = [this](int h, int m, int s, int ms) { return QDateTime(day, QTime(h, m, s, ms)); };
        // There are six readings on the day. a and f have code 0 (OK), b and e have s1, c has s2,
        // and d has -1. a, b and f are in round r1; c, d and e are in r2.
        d.reading(inst, portao, r1, at(0, 0, 0, 0), 0, QStringLiteral("a"));
        d.reading(inst, patio, r1, at(8, 0, 0, 0), s1, QStringLiteral("b"));
        d.reading(inst, arvore, r2, at(9, 0, 0, 0), s2, QStringLiteral("c"));
        d.reading(inst, escada, r2, at(10, 0, 0, 0), -1, QStringLiteral("d"));
        d.reading(inst, portao, r2, at(23, 59, 59, 500), s1, QStringLiteral("e"));
        d.reading(inst, patio, r1, at(23, 59, 59, 999), 0, QStringLiteral("f"));
        // These readings fall just past the day, just before it, or in another installation, so no
        // filter on inst and day may return them.
        d.reading(inst, arvore, r1, QDateTime(day.addDays(1), QTime(0, 0)), 0, QStringLiteral("next day"));
        d.reading(inst, portao, r1, QDateTime(day.addDays(-1), QTime(23, 59, 59, 999)), 0,
                  QStringLiteral("day before"));
        d.reading(other, portao, r1, at(12, 0, 0, 0), 0, QStringLiteral("other installation"));
    }

    void filters_data()
    {
        QTest::addColumn<int>("problem"); // -1 any, -2 with a problem, 0 OK, 1 first state, 2 second state
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("secondRound");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("expected");
        // Splits a space-separated list of Obs values.
        const auto l = [](const char *s) { return QString::fromLatin1(s).split(QLatin1Char(' ')); };
        QTest::newRow("whole day, both ends and the last second")
            << -1 << "" << false << 0 << false << l("a b c d e f");
        QTest::newRow("whole day descending") << -1 << "" << false << 0 << true << l("f e d c b a");
        QTest::newRow("OK") << 0 << "" << false << 0 << false << l("a f");
        // d has code -1 and is left out, so "with a problem" is not simply "code other than 0".
        QTest::newRow("<> OK: no negative code") << -2 << "" << false << 0 << false << l("b c e");
        QTest::newRow("first state") << 1 << "" << false << 0 << false << l("b e");
        QTest::newRow("second state") << 2 << "" << false << 0 << false << l("c");
        // One letter matches the start of the point name, in any case: "p" finds Portão Norte (a,
        // e) and Patio (b, f).
        QTest::newRow("one letter: starts with") << -1 << "p" << false << 0 << false << l("a b e f");
        // Only Árvore matches, so an accented first letter must survive upper-casing on every
        // backend.
        QTest::newRow("one accented letter") << -1 << "á" << false << 0 << false << l("c");
        // Two letters match anywhere in the name: "ti" appears only in Patio.
        QTest::newRow("two letters: anywhere") << -1 << "ti" << false << 0 << false << l("b f");
        QTest::newRow("two letters with accent") << -1 << "ão" << false << 0 << false << l("a e");
        QTest::newRow("selected round") << -1 << "" << true << 0 << false << l("c d e");
        // Among OK readings, PATIO sorts before PORTÃO NORTE, giving f then a.
        QTest::newRow("point ascending") << 0 << "" << false << 1 << false << l("f a");
        QTest::newRow("point descending") << 0 << "" << false << 1 << true << l("a f");
        // Sorted by code in round r2, d (-1) comes before e (s1) and c (s2). This expects s1,
        // inserted first, to have the smaller id.
        QTest::newRow("code ascending") << -1 << "" << true << 2 << false << l("d e c");
        QTest::newRow("code descending") << -1 << "" << true << 2 << true << l("c e d");
        // s2 is only on Árvore, which does not start with "p".
        QTest::newRow("nothing found") << 2 << "p" << false << 0 << false << QStringList();
    }

    void filters()
    {
        QFETCH(int, problem);
        QFETCH(QString, search);
        QFETCH(bool, secondRound);
        QFETCH(int, order);
        QFETCH(bool, descending);
        QFETCH(QStringList, expected);
        HistoryFilter f = dayFilter();
        if (problem == -2)
            f.problem = HistoryFilter::Problem::WithProblem;
        else if (problem >= 0)
            f.problem = HistoryFilter::Problem::Code;
        // problemCode only matters under Problem::Code. For "any" and "with a problem" it is left
        // at 0.
        f.problemCode = problem == 1 ? s1 : problem == 2 ? s2 : 0;
        f.pointSearch = search;
        // -1 selects no round.
        f.roundId = secondRound ? r2 : -1;
        // The order column is cast straight to the enum: 0 is the default order, 1 is by point and
        // 2 is by code, as the rows above use them.
        f.order = HistoryFilter::Order(order);
        f.descending = descending;
        QCOMPARE(list(f), expected);
    }

    // Values are bound: quotes and a percent sign typed into the search break nothing.
    void searchTextIsBound()
    {
        HistoryFilter f = dayFilter();
        f.pointSearch = QStringLiteral("'; Drop table RondasHistorial; --");
        // The text is bound as a value, so it is just a point name that matches nothing, and the
        // table is still there for the next check.
        QCOMPARE(list(f), QStringList());
        f.pointSearch = QStringLiteral("%");
        // "%" is a wildcard, so it matches every point and returns all six readings of the day.
        QCOMPARE(list(f).size(), 6);
    }

    // A search finds what was typed, brackets and backslashes included, on every backend: only
    // "%" and "_" are wildcards.
    void searchTakesBracketsAndBackslashesAsTyped_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        // Only "Portão [2]" is found, not "Portão 2", so the brackets are taken literally.
        QTest::newRow("bracket") << "Portão [2]" << QStringList{"bracket"};
        // Read as a character class, this would also match "Portão 2" and "Portão 3".
        QTest::newRow("class-like") << "[2-3]" << QStringList{"class"};
        // The backslash is matched as itself, not taken as an escape character.
        QTest::newRow("backslash") << "Cave\\Norte" << QStringList{"backslash"};
        // "_" matches both the backslash and the space.
        QTest::newRow("underscore is any character") << "Cave_Norte" << QStringList{"backslash", "blank"};
    }
    void searchTakesBracketsAndBackslashesAsTyped()
    {
        QFETCH(QString, search);
        MonitorData d(c);
        // Each data row gets its own installation, named after its tag. The points of earlier data
        // rows stay in the database and could otherwise match.
        const int signs = d.installation(QStringLiteral("Sinais %1").arg(QTest::currentDataTag()));
        const int round = d.round(signs, QStringLiteral("R"));
        const QStringList points{"Portão [2]", "Portão 2",    "Portão [2-3]",
                                 "Portão 3",   "Cave\\Norte", "Cave Norte"};
        const QStringList obs{"bracket", "plain", "class", "three", "backslash", "blank"};
        for (int i = 0; i < points.size(); ++i)
            d.reading(signs, d.point(signs, points[i]), round, QDateTime(day, QTime(12, i)), 0, obs[i]);
        HistoryFilter f = dayFilter();
        f.idInstalacao = signs;
        f.pointSearch = search;
        QTEST(list(f), "expected");
    }

    void sqlPiecesInOrder()
    {
        HistoryFilter f = dayFilter();
        f.problem = HistoryFilter::Problem::Code;
        f.problemCode = 7;
        f.pointSearch = QStringLiteral("x");
        f.roundId = 3;
        f.order = HistoryFilter::Order::Point;
        f.descending = true;
        const HistorySql::Statement s = HistorySql::build(f);
        // mid(1) skips the base statement. Each filter that is set adds its piece in a fixed
        // order: code, point search, round, order by, then direction.
        QCOMPARE(s.lines.mid(1),
                 (QStringList{QStringLiteral(" AND CodigoErro = :PAR_COD_ERRO"),
                              QStringLiteral(" AND UPPER(DescLocal) LIKE :PAR_EdProcDescLocal"),
                              QStringLiteral(" AND ApRondaNome = :PAR_RDNOME "),
                              QStringLiteral(" Order By UPPER(DescLocal)"), QStringLiteral(" desc")}));
        // A single letter becomes an upper-cased prefix pattern: "x" gives "X%".
        QCOMPARE(s.params.value(QStringLiteral("PAR_EdProcDescLocal")).value<LikePattern>().text(),
                 QStringLiteral("X%"));
        QCOMPARE(s.params.value(QStringLiteral("PAR_COD_ERRO")).toInt(), 7);
    }

    void problemTable()
    {
        MonitorData d(c);
        // A fresh installation with 60 states, each with a notice text and an email.
        const int many = d.installation(QStringLiteral("Muitos estados"));
        QList<int> ids;
        for (int i = 1; i <= 60; ++i)
            ids << d.state(many, QStringLiteral("Estado nº %1 ç").arg(i), QStringLiteral("e%1@x.pt").arg(i));
        ProblemTable t;
        t.load(c, many);
        QCOMPARE(t.stateTexts().size(), 60);
        // Entries keep insertion order, so FirstState + 59 holds the 60th state.
        QCOMPARE(t.entry(ProblemTable::FirstState + 59).Id, ids.last());
        QCOMPARE(t.TextoAviso(ids.last(), true), QStringLiteral("Estado nº 60 ç"));
        QCOMPARE(t.TextoAviso(ids.last(), false), QStringLiteral("e60@x.pt"));
        // Code 0 has the text "OK" but no email, and -1 has neither.
        QCOMPARE(t.TextoAviso(0, true), QStringLiteral("OK"));
        QCOMPARE(t.TextoAviso(0, false), QString());
        QCOMPARE(t.TextoAviso(-1, true), QString());
        // s1 belongs to inst, not to many, so the table loaded for many does not know it.
        QCOMPARE(t.TextoAviso(s1, true), QString()); // another installation's state
    }

    // The chart's seven days end on the given day, each a whole day to its last millisecond.
    void weekCounts()
    {
        // Ending on 11 March 2026, the week runs Thursday 5 March to Wednesday 11.
        const QList<WeekCounts::Day> week = WeekCounts::count(c, inst, day.addDays(1)); // a Wednesday
        QStringList labels;
        QList<qint64> counts;
        for (const WeekCounts::Day &d : week) {
            labels << d.label;
            counts << d.count;
        }
        QCOMPARE(labels, QStringLiteral("Qui Sex Sab Dom Seg Ter Qua").split(QLatin1Char(' ')));
        // Monday holds "day before", Tuesday the six readings a–f, and Wednesday "next day".
        // Readings of other installations are not counted.
        QCOMPARE(counts, (QList<qint64>{0, 0, 0, 0, 1, 6, 1}));
        // A week with no readings comes back equal to the plain list of days.
        QCOMPARE(WeekCounts::count(c, inst, QDate(2025, 1, 1)), WeekCounts::days(QDate(2025, 1, 1)));
        const QList<WeekCounts::Day> yearEnd = WeekCounts::days(QDate(2025, 1, 1));
        // The week ending 1 January 2025 starts on 26 December 2024, across the year end.
        QCOMPARE(yearEnd.first().start, QDateTime(QDate(2024, 12, 26), QTime(0, 0)));
        QCOMPARE(yearEnd.last().end, QDateTime(QDate(2025, 1, 1), QTime(23, 59, 59, 999)));
    }
};

QTEST_GUILESS_MAIN(HistoryQueryTest)
#include "HistoryQueryTest.moc"
