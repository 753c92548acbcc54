// The demo data, generated on every backend, holds what the program relies on.
#include "demo/DemoData.h"
#include "TestBackends.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlRunner.h"
#include "core/util/Clock.h"
#include "demo/DemoPhoto.h"
#include "demo/EmbeddedDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Fixed moment that initTestCase_data installs as the clock before any generation, so that
// generated readings and the checks in readings() share one reference point; the midnight edges
// tested there are 23:59:59.500 on 14 March and 00:00 on 15 March.
const QDateTime Now(QDate(2024, 3, 15), QTime(10, 30));

// Kept small so that generation is quick on every backend; scopeAndConfiguration expects exactly
// these 5 installations, readings() needs more than 500 readings, and photos() relies on
// photoShare 0.3 leaving more than half the readings without a photo.
DemoDataOptions smallOptions()
{
    DemoDataOptions o;
    o.installations = 5;
    o.days = 5;
    o.readingsPerDay = 50;
    o.photoShare = 0.3;
    o.batchSize = 97;
    return o;
}

} // namespace

class DemoDataTest : public QObject
{
    Q_OBJECT

private:
    // Each backend's connection parameters, keyed by the name that is also the global data row's
    // value.
    QMap<QString, TestBackend> m_backends;
    // Connections already generated, one per backend, kept open for the whole run so that the data
    // is generated once per backend and not once per test function.
    QMap<QString, std::shared_ptr<Connection>> m_filled;

    // The backend's database, filled once for all the checks.
    Connection &filled()
    {
        // QFETCH_GLOBAL reads the current global row, so filled() only works while a test function
        // is running for a backend row.
        QFETCH_GLOBAL(QString, backend);
        if (!m_filled.contains(backend)) {
            auto c = std::make_shared<Connection>();
            c->setParams(m_backends.value(backend).params);
            c->open();
            // Generation happens on the first call for a backend; later test functions,
            // fillsOnlyAnEmptyDatabase included, see this same data.
            DemoData(*c, smallOptions()).generate();
            m_filled.insert(backend, c);
        }
        return *m_filled.value(backend);
    }

    // Copies every column of every result row into variants, so that tests can compare whole
    // result sets with QCOMPARE.
    QList<QVariantList> rows(const QString &sql, const QVariantMap &params = {})
    {
        QSqlQuery q = SqlRunner::run(filled(), sql, params);
        QList<QVariantList> out;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            out << row;
        }
        return out;
    }

    int count(const QString &sql, const QVariantMap &params = {})
    {
        // Reads the first column of the first row; on an empty result both value(0) calls fall
        // back to defaults, so a query with no rows gives 0.
        return rows(sql, params).value(0).value(0).toInt();
    }

private slots:
    // Global data: each test function runs once per backend row. The clock is set here because
    // this runs before any test function and before filled() generates.
    void initTestCase_data()
    {
        Clock::setNow(Now);
        QTest::addColumn<QString>("backend");
        for (const TestBackend &b : TestBackends::fresh(QStringLiteral("demo"))) {
            m_backends.insert(b.name, b);
            QTest::newRow(qPrintable(b.name)) << b.name;
        }
    }

    // An empty QDateTime is passed back to Clock::setNow once all rows are done.
    void cleanupTestCase() { Clock::setNow({}); }

    void scopeAndConfiguration()
    {
        // Matches smallOptions().installations.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Instalacao")), 5);
        // Group 1 is the main one; exactly one installation belongs to no group.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM GrpInst WHERE ApGrp = 1")), 3);
        // NOT EXISTS counts installations with no GrpInst row in any group at all.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Instalacao i WHERE NOT EXISTS "
                                      "(SELECT 1 FROM GrpInst g WHERE g.ApInst = i.IdRegInst)")),
                 1);
        // Per installation: 30 states, of which 12 active and named, each with a warning address.
        const QList<QVariantList> states =
            rows(QStringLiteral("SELECT ApIdInstalacao, COUNT(*), SUM(Activo), "
                                "SUM(CASE WHEN Activo = 1 AND Avisos <> 'Reserva' AND EmailDeAviso LIKE "
                                "'%_@_%' THEN 1 ELSE 0 END) "
                                "FROM RondasEstado GROUP BY ApIdInstalacao"));
        // GROUP BY gives one row per installation that has states, so 5 rows means every
        // installation has some.
        QCOMPARE(states.size(), 5);
        for (const QVariantList &s : states) {
            QCOMPARE(s.at(1).toInt(), 30);
            QCOMPARE(s.at(2).toInt(), 12);
            // The third and fourth sums being equal means no active state is named 'Reserva' or
            // lacks an address matching '%_@_%', which needs at least one character on each side
            // of the @.
            QCOMPARE(s.at(3).toInt(), 12);
        }
        // Some points switched off, and rounds made only of their own installation's active points.
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM RondasPonto WHERE Activo = 0")) > 0);
        // Required non-empty so that the zero count below cannot pass on an empty table.
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM RondaPntValid")) > 0);
        // Counts round links whose point is inactive, belongs to another installation, or whose
        // round belongs elsewhere; all must be absent.
        QCOMPARE(
            count(QStringLiteral(
                "SELECT COUNT(*) FROM RondaPntValid v WHERE NOT EXISTS (SELECT 1 FROM RondasPonto p, "
                "RondaNome n "
                "WHERE p.IdReRdPnt = v.ApPntRonda AND p.Activo = 1 AND p.ApIdInstalacao = v.ApIdInstalacao "
                "AND n.IdRegRdNome = v.ApNomeId AND n.ApIdInstalacao = v.ApIdInstalacao)")),
            0);
    }

    void usersAndProfiles()
    {
        // Each profile is present among the group's links and among the installations' links.
        for (const QString &table : {QStringLiteral("UtilizGrp"), QStringLiteral("UtilizInst")}) {
            const QList<QVariantList> profiles =
                rows(QStringLiteral("SELECT DISTINCT Estado FROM %1 ORDER BY Estado").arg(table));
            // DISTINCT with ORDER BY must give exactly the profiles 0, 1 and 2, each once, in both
            // link tables.
            QCOMPARE(profiles, (QList<QVariantList>{{0}, {1}, {2}}));
        }
        // Two users of group 1 share a name and differ in their password.
        const QList<QVariantList> twins = rows(QStringLiteral(
            "SELECT u.NomeUtilizador, u.Password FROM Utilizadores u, UtilizGrp g "
            "WHERE g.ApUtiliz = u.IdRegUtiliz AND g.ApGrp = 1 AND u.NomeUtilizador IN "
            "(SELECT u2.NomeUtilizador FROM Utilizadores u2, UtilizGrp g2 WHERE g2.ApUtiliz = u2.IdRegUtiliz "
            "AND g2.ApGrp = 1 GROUP BY u2.NomeUtilizador HAVING COUNT(*) = 2)"));
        // The HAVING COUNT(*) = 2 subquery picks names used exactly twice within group 1, so the
        // outer query yields two rows for one such pair.
        QCOMPARE(twins.size(), 2);
        QVERIFY(twins.at(0).at(1) != twins.at(1).at(1));
    }

    void readings()
    {
        Connection &c = filled();
        // Midnight's two edges, read back to the millisecond.
        const QDate yesterday = Now.date().addDays(-1);
        // The first edge needs millisecond precision both when stored and when matched through the
        // bound parameter.
        for (const QDateTime &edge :
             {QDateTime(yesterday, QTime(23, 59, 59, 500)), QDateTime(Now.date(), QTime(0, 0))}) {
            const QList<QVariantList> found =
                rows(QStringLiteral("SELECT DataPontoLido FROM RondasHistorial WHERE DataPontoLido = :PAR_D"),
                     {{QStringLiteral("PAR_D"), edge}});
            QCOMPARE(found.size(), 1);
            // Backends return date-times in their own form, so fromDatabase converts the value
            // before it is compared with the edge.
            QCOMPARE(c.dialect().fromDatabase(found.at(0).at(0), ColumnType::DateTime).toDateTime(), edge);
        }
        // Within the days asked for, none after now.
        const QVariantList span =
            rows(QStringLiteral("SELECT MIN(DataPontoLido), MAX(DataPontoLido), COUNT(*), "
                                "SUM(CASE WHEN CodigoErro > 0 THEN 1 ELSE 0 END) FROM RondasHistorial"))
                .at(0);
        // With five days the earliest allowed reading is at 00:00 four days before Now, that is 11
        // March 00:00 for Now on 15 March.
        QVERIFY(c.dialect().fromDatabase(span.at(0), ColumnType::DateTime).toDateTime() >=
                QDateTime(Now.date().addDays(-4), QTime(0, 0)));
        QVERIFY(c.dialect().fromDatabase(span.at(1), ColumnType::DateTime).toDateTime() <= Now);
        // About one in ten with a problem, each naming an active state of its own installation.
        const double total = span.at(2).toDouble();
        // Ensures enough readings for the ratio below to be meaningful, and that the division is
        // not by zero.
        QVERIFY2(total > 500, qPrintable(QString::number(total)));
        const double problems = span.at(3).toDouble() / total;
        // For example 60 problem readings out of 600 give 0.10, inside the accepted band.
        QVERIFY2(problems > 0.06 && problems < 0.14, qPrintable(QString::number(problems)));
        // CodigoErro holds the IdRegRdEst of a state, which must be active and belong to the
        // reading's own installation.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM RondasHistorial h WHERE h.CodigoErro > 0 AND NOT EXISTS "
                     "(SELECT 1 FROM RondasEstado e WHERE e.IdRegRdEst = h.CodigoErro "
                     "AND e.ApIdInstalacao = h.ApIdInstalacao AND e.Activo = 1)")),
                 0);
        // Every reading is of a point that belongs to the round it was read in.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM RondasHistorial h WHERE NOT EXISTS "
                     "(SELECT 1 FROM RondaPntValid v WHERE v.ApNomeId = h.ApRondaNome "
                     "AND v.ApPntRonda = h.IdRondaPonto AND v.ApIdInstalacao = h.ApIdInstalacao)")),
                 0);
    }

    void photos()
    {
        const QList<QVariantList> all = rows(QStringLiteral("SELECT FotoCtrl FROM RondasHistorial"));
        QSet<QByteArray> seen;
        int without = 0;
        for (const QVariantList &row : all) {
            const QByteArray jpeg = row.at(0).toByteArray();
            // Both a null value and an empty byte array count as a reading without a photo.
            if (row.at(0).isNull() || jpeg.isEmpty()) {
                ++without;
                continue;
            }
            QVERIFY2(jpeg.size() >= DemoPhoto::MinBytes && jpeg.size() <= DemoPhoto::MaxBytes,
                     qPrintable(QString::number(jpeg.size())));
            // The bytes must decode as a JPEG, not merely fall within the size bounds.
            QVERIFY(!QImage::fromData(jpeg, "JPEG").isNull());
            seen.insert(QCryptographicHash::hash(jpeg, QCryptographicHash::Sha1));
        }
        QVERIFY(seen.size() > 50);
        // Each photo adds one hash; if two photos were alike the set would be smaller and this sum
        // would fall short of the row count.
        QCOMPARE(seen.size() + without, all.size()); // no two photos alike
        // With photoShare 0.3, fewer than half the readings are expected to carry a photo.
        QVERIFY(without > all.size() / 2);
    }

    void fillsOnlyAnEmptyDatabase()
    {
        Connection &c = filled();
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM RondasHistorial"));
        // Generating into a database that already holds data must throw DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, DemoData(c, smallOptions()).generate());
        // The failed attempt must leave the data as it was: the same readings, and still two
        // groups.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RondasHistorial")), before);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Grupo")), 2);
    }

    void embeddedDatabaseFilledOnce()
    {
        QFETCH_GLOBAL(QString, backend);
        if (backend != QLatin1String("sqlite"))
            QSKIP("the embedded database is SQLite");
        QTemporaryDir dir;
        // The sub folder does not exist yet, so ensure must create it.
        const QString path = dir.filePath(QStringLiteral("sub/RondasDemoGen.sqlite"));
        EmbeddedDatabase::ensure(path);
        // Only the database file is left in the folder, with nothing else written beside it.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("RondasDemoGen.sqlite")});

        Connection c;
        c.setParams(ConnectionParams::sqliteFile(path));
        c.open();
        auto countOn = [&c](const QString &sql) {
            QSqlQuery q = SqlRunner::run(c, sql, {});
            // Returns -1 when the query gives no row, which is distinct from a count of 0.
            return q.next() ? q.value(0).toInt() : -1;
        };
        QVERIFY(countOn(QStringLiteral("SELECT COUNT(*) FROM GrpInst WHERE ApGrp = 1")) >= 2);
        QVERIFY(countOn(QStringLiteral("SELECT COUNT(*) FROM RondasHistorial")) > 1000);
        // A second start leaves the database as it is.
        SqlRunner::run(c, QStringLiteral("DELETE FROM RondasHistorial"), {});
        // Closed before ensure runs, so this connection does not hold the file open during the
        // second start.
        c.close();
        EmbeddedDatabase::ensure(path);
        c.open();
        // A count of zero shows that the second ensure kept the existing file instead of
        // rebuilding it.
        QCOMPARE(countOn(QStringLiteral("SELECT COUNT(*) FROM RondasHistorial")), 0);
    }
};

QTEST_MAIN(DemoDataTest)
#include "DemoDataTest.moc"
