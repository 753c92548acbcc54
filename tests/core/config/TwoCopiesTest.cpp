// Two copies of the program on one database: what one removes, the other neither changes without
// a word nor refers to (no backend declares foreign keys).
#include "ConfigFixture.h"
#include "TestBackends.h"
#include "core/config/CascadeRemoval.h"
#include "core/config/PostRow.h"
#include "core/config/RoundConfigSql.h"
#include "core/config/RoundConfigStore.h"
#include "core/config/RouteEntry.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/RowGone.h"

#include <QSignalSpy>
#include <QTest>

// Checks that when one connection removes configuration rows, writes through a second connection
// to the same database raise RowGone instead of silently touching nothing, and that no child rows
// are left behind. Each test calls open() to build a Copies pair: two connections opened with the
// current backend row's parameters, plus a fixture that seeds an installation, a point and a round
// through connection b. The tests then remove rows through b, either with raw SQL or through the
// code under test. Each later write through a (a Query with postRow, RoundConfigStore, RouteEntry
// or CascadeRemoval) must throw RowGone, and the per-table row counts for the installation are
// checked afterwards.
class TwoCopiesTest : public QObject
{
    Q_OBJECT

    struct Copies {
        Connection a;
        Connection b;
        // The fixture runs its statements through b. It is declared after a and b, so it is
        // constructed after them, because members initialise in declaration order.
        ConfigFixture rows{b};
        // The ids are filled in by open() and stay 0 until then.
        int installation = 0;
        int point = 0;
        int round = 0;

        // The table name is put into the statement text, and the installation id is bound as
        // PAR_ID, so only fixed table names are passed in.
        int rowsOf(const QString &table)
        {
            return rows.count(
                QStringLiteral("Select count(*) from %1 where ApIdInstalacao = :PAR_ID").arg(table),
                {{QStringLiteral("PAR_ID"), installation}});
        }
    };

    static std::unique_ptr<Copies> open()
    {
        // QFETCH_GLOBAL reads the current global data row, so open() only works inside a test
        // function that runs once for each row added in initTestCase_data.
        QFETCH_GLOBAL(TestBackend, backend);
        auto c = std::make_unique<Copies>();
        // Both connections get identical parameters, which makes them two copies on one database.
        for (Connection *connection : {&c->a, &c->b}) {
            connection->setParams(backend.params);
            connection->open();
        }
        // The order is required because the point and the round both need the installation id.
        c->installation = c->rows.installation(QStringLiteral("Armazém"));
        c->point = c->rows.point(c->installation, QStringLiteral("Portão"));
        c->round = c->rows.round(c->installation, QStringLiteral("Noite"));
        return c;
    }

private slots:
    // Every test runs once for each backend row tagged "twocopies".
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("twocopies")); }

    // Copy A saves a point, or a route entry's position, that copy B has just removed.
    void changeOfARemovedRowSaysSo()
    {
        auto c = open();
        // Seeds one route entry that links the round and the point at position 1; its id is used
        // to delete it behind a's back.
        const int entry = c->rows.entry(c->installation, c->round, c->point, 1);
        // Watches a's error signal so the end of the test can show that the failures never asked
        // for a reconnection.
        QSignalSpy errors(&c->a, &Connection::error);
        // Both queries are opened on a before any row vanishes, so they hold rows that were loaded
        // while those rows still existed.
        Query points(&c->a);
        points.sql() = RoundConfigSql::points();
        points.setParam(RoundConfigSql::installation, c->installation);
        points.open();
        Query route(&c->a);
        route.sql() = RoundConfigSql::route();
        route.setParam(RoundConfigSql::routeRound, c->round);
        route.setParam(RoundConfigSql::installation, c->installation);
        route.open();
        QCOMPARE(route.recordCount(), 1);

        // Deletes the entry through the fixture, which uses connection b, while route still shows
        // it.
        c->rows.exec(QStringLiteral("Delete from RondaPntValid where IdRegRdPVal = :PAR_ID"),
                     {{QStringLiteral("PAR_ID"), entry}});
        route.edit();
        route.setValue(QStringLiteral("IdPos"), 5);
        // Both the update and the delete of the vanished entry must be refused.
        QVERIFY_THROWS_EXCEPTION(RowGone, postRow(route));
        QVERIFY_THROWS_EXCEPTION(RowGone, route.remove());

        // Removes the point through b; afterwards no RondasPonto row remains for the installation.
        CascadeRemoval::removePoint(c->b, c->point);
        points.edit();
        points.setValue(QStringLiteral("DescLocal"), QStringLiteral("Portão norte"));
        try {
            postRow(points);
            QFAIL("a change to a removed point was taken as saved");
        } catch (const RowGone &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("O registo já não existe")),
                     qPrintable(e.message()));
        }
        // Removing the same point again through a is refused too, rather than counted as done.
        QVERIFY_THROWS_EXCEPTION(RowGone, CascadeRemoval::removePoint(c->a, c->point));
        QCOMPARE(c->rowsOf(QStringLiteral("RondasPonto")), 0);
        // The connection is sound: no reconnection is asked for.
        QCOMPARE(errors.count(), 0);
        QVERIFY(c->a.isOpen());
    }

    // Copy A's window writes, through its store, a row that copy B's has just removed: each write
    // says so, and copy B's removal stands.
    void storeWriteOfARemovedRowSaysSo()
    {
        auto c = open();
        const int entry = c->rows.entry(c->installation, c->round, c->point, 1);
        RoundConfigStore a(c->a, c->installation);
        RoundConfigStore b(c->b, c->installation);
        // The first call is expected to create 30 state rows.
        QCOMPARE(b.ensureStates(), 30);
        // Takes the lowest state id of the installation.
        const int firstState =
            c->rows
                .column(QStringLiteral("Select IdRegRdEst from RondasEstado Where ApIdInstalacao = :PAR_ID "
                                       "Order By IdRegRdEst"),
                        {{QStringLiteral("PAR_ID"), c->installation}})
                .first()
                .toInt();
        c->rows.exec(QStringLiteral("Delete from RondasEstado where IdRegRdEst = :PAR_ID"),
                     {{QStringLiteral("PAR_ID"), firstState}});
        QVERIFY_THROWS_EXCEPTION(
            RowGone, a.changeState(firstState, {1, QStringLiteral("Porta"), 0, QStringLiteral("")}));

        // From here on, each removal goes through b's store and is followed by a change and a
        // removal through a's store, each of which must throw.
        b.removeRouteEntry(entry);
        QVERIFY_THROWS_EXCEPTION(RowGone, a.setPosition(entry, 5));
        QVERIFY_THROWS_EXCEPTION(RowGone, a.removeRouteEntry(entry));

        b.removePoint(c->point);
        QVERIFY_THROWS_EXCEPTION(RowGone, a.changePoint(c->point, QStringLiteral("Portão norte"), 1));
        QVERIFY_THROWS_EXCEPTION(RowGone, a.removePoint(c->point));
        b.removeRound(c->round);
        QVERIFY_THROWS_EXCEPTION(RowGone, a.changeRound(c->round, QStringLiteral("Dia"), 10));
        QVERIFY_THROWS_EXCEPTION(RowGone, a.removeRound(c->round));

        // After b's removals, no point, round or route-entry rows remain for the installation.
        for (const char *table : {"RondasPonto", "RondaNome", "RondaPntValid"})
            QCOMPARE(c->rowsOf(QLatin1String(table)), 0);
        // 29 states remain: the 30 that ensureStates created, minus the one deleted above.
        // Removing the point and the round leaves the states untouched.
        QCOMPARE(c->rowsOf(QStringLiteral("RondasEstado")), 29);
    }

    // Copy A adds to a route a point (or to a round) that copy B has just removed.
    void routeEntryNeedsItsRoundAndPoint_data()
    {
        QTest::addColumn<bool>("removePoint");
        QTest::newRow("point removed") << true;
        QTest::newRow("round removed") << false;
    }

    void routeEntryNeedsItsRoundAndPoint()
    {
        QFETCH(bool, removePoint);
        auto c = open();
        // The first add, made while both parents exist, yields one entry.
        RouteEntry::add(c->a, c->installation, c->round, c->point);
        QCOMPARE(c->rowsOf(QStringLiteral("RondaPntValid")), 1);

        if (removePoint)
            CascadeRemoval::removePoint(c->b, c->point);
        else
            CascadeRemoval::removeRound(c->b, c->round);
        // A second add that refers to a removed parent must be refused by the code itself, since
        // no foreign key exists to reject it.
        QVERIFY_THROWS_EXCEPTION(RowGone, RouteEntry::add(c->a, c->installation, c->round, c->point));
        // The count is 0 because the cascade removal also took the entry added first.
        QCOMPARE(c->rowsOf(QStringLiteral("RondaPntValid")), 0);
        // The refused insert left no transaction open: the next write goes through.
        const int other = c->rows.point(c->installation, QStringLiteral("Cais"));
        // A new entry can only be added when the round still exists. When the round was removed,
        // nothing is added and the count stays 0.
        if (removePoint)
            RouteEntry::add(c->a, c->installation, c->round, other);
        QCOMPARE(c->rowsOf(QStringLiteral("RondaPntValid")), removePoint ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TwoCopiesTest)
#include "TwoCopiesTest.moc"
