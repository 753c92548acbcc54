// The runs as read from a real database on every backend: routes in the order their points were
// added, a removed round's readings kept, the half-open period, and the live pickup of a reading
// written by another connection.
#include "core/compliance/ComplianceSource.h"
#include "MonitorData.h"
#include "TestBackends.h"
#include "core/compliance/ComplianceService.h"
#include "core/compliance/LiveCompliance.h"
#include "core/db/Connection.h"
#include "core/db/SqlRunner.h"

#include <QTest>

class ComplianceSourceTest : public QObject
{
    Q_OBJECT

    Connection c;
    const QDateTime t0{QDate(2026, 5, 4), QTime(8, 0)};

private slots:
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("compliance")); }

    void init()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        MonitorData::openOn(c, backend.params);
    }

    void runsOfAPeriod()
    {
        MonitorData d(c);
        const int inst = d.installation(QStringLiteral("I"));
        const int other = d.installation(QStringLiteral("J"));
        const int b = d.point(inst, QStringLiteral("B")), a = d.point(inst, QStringLiteral("A"));
        const int round = d.round(inst, QStringLiteral("Noite"), 20);
        const int gone = d.round(inst, QStringLiteral("Removida"), 20);
        d.route(inst, round, {b, a});
        d.reading(inst, b, round, t0); // the period's first moment: in
        d.reading(inst, a, round, t0.addSecs(300), 5);
        d.reading(inst, a, gone, t0.addSecs(600));
        d.reading(other, a, round, t0.addSecs(60));      // another installation
        d.reading(inst, b, round, t0.addSecs(3600 * 4)); // the period's end: out
        SqlRunner::run(c, QStringLiteral("Delete from RondaNome Where IdRegRdNome = :PAR_ID"),
                       {{QStringLiteral("PAR_ID"), gone}});

        const auto runs =
            ComplianceService::runs(c, inst, t0, t0.addSecs(3600 * 4), RunRule{}, t0.addDays(1));
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].roundName, QStringLiteral("Noite"));
        QCOMPARE(runs[0].steps.size(), 2);
        QCOMPARE(runs[0].outOfOrder, 0); // B before A is the route's own order
        QCOMPARE(runs[0].problems, 1);
        QCOMPARE(runs[0].status, RunStatus::Complete);
        QCOMPARE(runs[0].start(), t0);
        QCOMPARE(runs[0].steps[1].reading.when(), t0.addSecs(300));
        QCOMPARE(runs[1].status, RunStatus::UnknownRound);
        QCOMPARE(runs[1].outside, QStringList{QStringLiteral("A")});
    }

    // Each reading's time as the clock at the point showed it, to the millisecond, however the
    // database gives it back: SQLite's own text is read digit by digit, any other form through
    // the dialect.
    void readingTimesToTheMillisecond()
    {
        MonitorData d(c);
        const int inst = d.installation(QStringLiteral("I"));
        const int a = d.point(inst, QStringLiteral("A"));
        const int round = d.round(inst, QStringLiteral("Noite"), 20);
        const QList<QDateTime> times{t0, t0.addMSecs(1), t0.addMSecs(59 * 60000 + 59999),
                                     QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999))};
        for (const QDateTime &t : times)
            d.reading(inst, a, round, t);
        const bool sqlite = c.params().driver == QLatin1String("QSQLITE");
        if (sqlite) // a text without milliseconds, as another program may have written it
            SqlRunner::run(c,
                           QStringLiteral("Insert into RondasHistorial (ApIdInstalacao, IdRondaPonto, "
                                          "ApRondaNome, DataPontoLido, CodigoErro) Values (:PAR_I, :PAR_P, "
                                          ":PAR_R, '2026-05-04T09:30:07', 0)"),
                           {{QStringLiteral("PAR_I"), inst},
                            {QStringLiteral("PAR_P"), a},
                            {QStringLiteral("PAR_R"), round}});
        QList<QDateTime> read;
        for (const ComplianceReading &r :
             ComplianceSource::readings(c, inst, t0, QDateTime(QDate(2027, 1, 1), QTime(0, 0))))
            read << r.when();
        QList<QDateTime> expected = times;
        if (sqlite)
            expected.insert(3, QDateTime(QDate(2026, 5, 4), QTime(9, 30, 7)));
        QCOMPARE(read, expected);
    }

    // A reading that another workstation's connection writes is found above the last key seen,
    // and only once.
    void readingsAfterTheLastKey()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        MonitorData d(c);
        const int inst = d.installation(QStringLiteral("L"));
        const int p = d.point(inst, QStringLiteral("P"));
        const int round = d.round(inst, QStringLiteral("R"));
        d.reading(inst, p, round, t0);
        const qint64 seen = ComplianceSource::lastKey(c);
        QVERIFY(ComplianceSource::readingsAfter(c, seen).isEmpty());

        Connection writer;
        writer.setParams(backend.params);
        writer.open();
        const int key = MonitorData(writer).reading(inst, p, round, t0.addSecs(90), 7);
        writer.close();

        const auto found = ComplianceSource::readingsAfter(c, seen);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].id, qint64(key));
        QCOMPARE(found[0].installation, inst);
        QCOMPARE(found[0].code, 7);
        QCOMPARE(found[0].when(), t0.addSecs(90));
        QVERIFY(ComplianceSource::readingsAfter(c, found[0].id).isEmpty());
    }

    // While the program runs: another connection's readings of the scope are picked up, today's
    // runs recomputed, and each warning comes with its own key.
    void livePickup()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        MonitorData d(c);
        const int inst = d.installation(QStringLiteral("Viva"));
        const int outside = d.installation(QStringLiteral("Fora"));
        const int leak = d.state(inst, QStringLiteral("Fuga"));
        const int a = d.point(inst, QStringLiteral("A")), b = d.point(inst, QStringLiteral("B")),
                  e = d.point(inst, QStringLiteral("E"));
        const int round = d.round(inst, QStringLiteral("Ronda"), 10);
        d.route(inst, round, {a, b, e});
        const QDateTime now(QDate(2026, 7, 1), QTime(12, 0));
        d.reading(inst, a, round, now.addSecs(-3600 * 14)); // yesterday evening
        d.reading(inst, b, round, now.addSecs(-1200));      // a new run, 20 minutes ago

        LiveCompliance live(c, {{inst, QStringLiteral("Viva")}}, RunRule{});
        live.start(now);
        QCOMPARE(live.runs(inst, now).size(), 2);
        QStringList keys;
        for (const Warning &w : live.warnings(now))
            keys << w.key;
        const QString late = QStringLiteral("late:%1:").arg(inst);
        QCOMPARE(keys.size(), 1); // yesterday's incomplete run is not today's
        QVERIFY2(keys[0].startsWith(late), qPrintable(keys[0]));

        Connection writer;
        writer.setParams(backend.params);
        writer.open();
        MonitorData w(writer);
        const int problem = w.reading(inst, a, round, now.addSecs(-1190), leak); // fast, with a problem
        w.reading(outside, a, round, now);
        writer.close();

        QCOMPARE(live.check(now), QSet<int>{inst});
        QCOMPARE(live.check(now), QSet<int>{});
        keys.clear();
        QString problemText;
        for (const Warning &warning : live.warnings(now)) {
            keys << warning.key;
            if (warning.key.startsWith(QStringLiteral("problem:")))
                problemText = warning.text;
        }
        QVERIFY(keys.contains(QStringLiteral("problem:%1").arg(problem)));
        QVERIFY(keys.contains(QStringLiteral("fast:%1").arg(problem)));
        QCOMPARE(problemText, QStringLiteral("Leitura com problema: A em Viva, ronda Ronda: Fuga"));
    }
};

QTEST_GUILESS_MAIN(ComplianceSourceTest)
#include "ComplianceSourceTest.moc"
