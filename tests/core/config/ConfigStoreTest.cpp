// What the round configuration writes and reads, on every backend: the initial states, the
// removal cascades with their transactions, the searches and the route lists.
#include "ConfigFixture.h"
#include "TestBackends.h"
#include "core/config/CascadeRemoval.h"
#include "core/config/InitialStates.h"
#include "core/config/RoundConfigSql.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/LikePattern.h"
#include "core/db/Query.h"

#include <QSignalSpy>
#include <QTest>

// Every case runs once for each backend row that initTestCase_data adds. The database and its rows
// persist across cases, so each case creates its own installation and filters on it.
class ConfigStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_connection;

    Connection &connection()
    {
        // QFETCH_GLOBAL reads the current backend row, and reuse returns the kept connection while
        // the database stays the same.
        QFETCH_GLOBAL(TestBackend, backend);
        return ConfigFixture::reuse(m_connection, backend.params);
    }

    // Each state becomes "Avisos Activo EnvioEMail belongs [EmailDeAviso]". The comparison is
    // formatted as an int, so a fresh state reads "Reserva 0 0 1 []".
    QStringList states(int installation)
    {
        Query q(&connection());
        q.sql() = RoundConfigSql::states();
        q.setParam(RoundConfigSql::installation, installation);
        q.open();
        QStringList out;
        for (int row = 0; row < q.recordCount(); ++row)
            out << QStringLiteral("%1 %2 %3 %4 [%5]")
                       .arg(q.valueAt(row, QStringLiteral("Avisos")).toString())
                       .arg(q.valueAt(row, QStringLiteral("Activo")).toInt())
                       .arg(q.valueAt(row, QStringLiteral("EnvioEMail")).toInt())
                       .arg(q.valueAt(row, QStringLiteral("ApIdInstalacao")).toInt() == installation)
                       .arg(q.valueAt(row, QStringLiteral("EmailDeAviso")).toString());
        return out;
    }

    // Reads the field from every row of an already opened query, in the order the query returns
    // them.
    QStringList names(Query &q, const QString &field)
    {
        QStringList out;
        for (int row = 0; row < q.recordCount(); ++row)
            out << q.valueAt(row, field).toString();
        return out;
    }

private slots:
    // The global data rows make every slot below repeat once per backend.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("configstore")); }
    // Destroys the kept connection so it does not outlive the test object.
    void cleanupTestCase() { m_connection.reset(); }

    void initialStatesOnceAndWhole()
    {
        ConfigFixture db(connection());
        const int fresh = db.installation(QStringLiteral("Nova"));
        // ensure creates 30 default states for an installation that has none, and returns how many
        // it wrote.
        QCOMPARE(InitialStates::ensure(connection(), fresh), 30);
        QCOMPARE(states(fresh), QStringList(30, QStringLiteral("Reserva 0 0 1 []")));
        const QStringList keys = db.column(
            QStringLiteral(
                "Select IdRegRdEst from RondasEstado Where ApIdInstalacao = :PAR_I Order By IdRegRdEst"),
            {{QStringLiteral("PAR_I"), fresh}});
        QCOMPARE(keys.size(), 30);
        // A second call writes nothing and returns 0.
        QCOMPARE(InitialStates::ensure(connection(), fresh), 0);
        QCOMPARE(states(fresh).size(), 30);

        const int withThree = db.installation(QStringLiteral("Com três"));
        for (int i = 0; i < 3; ++i)
            db.exec(QStringLiteral("INSERT INTO RondasEstado (ApIdInstalacao, Activo, Avisos, EnvioEMail, "
                                   "EmailDeAviso) VALUES (:PAR_I, 1, 'Porta', 0, '')"),
                    {{QStringLiteral("PAR_I"), withThree}});
        // An installation that already has 3 states is not topped up to 30. Any existing state
        // makes ensure write nothing.
        QCOMPARE(InitialStates::ensure(connection(), withThree), 0);
        QCOMPARE(states(withThree).size(), 3);
    }

    // The 17th state fails: none of the first 16 stays, and the next opening creates all 30.
    void initialStatesFailureLeavesNone()
    {
        ConfigFixture db(connection());
        const int installation = db.installation(QStringLiteral("Falha"));
        // The trigger rejects the insert made once 16 states exist for the installation, which is
        // the 17th.
        db.failWhen(
            QStringLiteral("RondasEstado"), QStringLiteral("INSERT"),
            QStringLiteral(
                "(SELECT COUNT(*) FROM RondasEstado WHERE ApIdInstalacao = NEW.ApIdInstalacao) = 16"));
        // The spy is created after the setup writes, so only the error from ensure is counted.
        QSignalSpy errors(&connection(), &Connection::error);
        QVERIFY_THROWS_EXCEPTION(DbError, InitialStates::ensure(connection(), installation));
        QCOMPARE(errors.size(), 1);
        // A failed statement leaves the connection open.
        QVERIFY(connection().isOpen());
        // Zero states shows that the first 16 inserts did not stay after the 17th failed.
        QCOMPARE(states(installation).size(), 0);
        db.stopFailing(QStringLiteral("RondasEstado"), QStringLiteral("INSERT"));
        QCOMPARE(InitialStates::ensure(connection(), installation), 30);
    }

    // A closed connection fails through its own notification, as every statement does.
    void closedConnectionFails()
    {
        ConfigFixture db(connection());
        const int installation = db.installation(QStringLiteral("Sem ligação"));
        // The connection is closed before the spy exists, so closing it adds nothing to the count.
        connection().close();
        QSignalSpy errors(&connection(), &Connection::error);
        QVERIFY_THROWS_EXCEPTION(DbError, InitialStates::ensure(connection(), installation));
        QVERIFY_THROWS_EXCEPTION(DbError, CascadeRemoval::removeRound(connection(), 1));
        // Each of the two calls emits its own error, giving 2.
        QCOMPARE(errors.size(), 2);
        // The connection is reopened before the check, because the states query needs an open
        // connection.
        connection().open();
        QCOMPARE(states(installation).size(), 0);
    }

    // A point with readings in two routes, and a second point beside it that keeps everything.
    void pointRemovalCascade_data()
    {
        // Both rows run the same setup: two points, each with an entry and a reading in both
        // rounds, giving 4 readings, 4 entries, 2 points and 2 rounds.
        QTest::addColumn<bool>("failing");
        QTest::newRow("removed") << false;
        QTest::newRow("failure leaves all") << true;
    }
    void pointRemovalCascade()
    {
        QFETCH(bool, failing);
        ConfigFixture db(connection());
        const int inst = db.installation(QStringLiteral("Cascata"));
        const int gone = db.point(inst, QStringLiteral("Portão"));
        const int kept = db.point(inst, QStringLiteral("Garagem"));
        const int north = db.round(inst, QStringLiteral("Norte"));
        const int south = db.round(inst, QStringLiteral("Sul"));
        for (int r : {north, south}) {
            db.entry(inst, r, gone);
            db.entry(inst, r, kept);
            db.reading(inst, gone, r);
            db.reading(inst, kept, r);
        }
        if (failing)
            db.failWhen(QStringLiteral("RondasPonto"), QStringLiteral("DELETE"),
                        QStringLiteral("OLD.IdReRdPnt > 0"));
        const QVariantMap p{{QStringLiteral("PAR_I"), inst}};
        // Counts in the order readings, entries, points, rounds, all for this installation only.
        auto left = [&] {
            return QList<int>{
                db.count(QStringLiteral("Select Count(*) from RondasHistorial Where ApIdInstalacao = :PAR_I"),
                         p),
                db.count(QStringLiteral("Select Count(*) from RondaPntValid Where ApIdInstalacao = :PAR_I"),
                         p),
                db.count(QStringLiteral("Select Count(*) from RondasPonto Where ApIdInstalacao = :PAR_I"), p),
                db.count(QStringLiteral("Select Count(*) from RondaNome Where ApIdInstalacao = :PAR_I"), p)};
        };
        if (failing) {
            QVERIFY_THROWS_EXCEPTION(DbError, CascadeRemoval::removePoint(connection(), gone));
            // Counts of 4, 4, 2, 2 show that deletions made before the failing point delete were
            // undone too.
            QCOMPARE(left(), (QList<int>{4, 4, 2, 2}));
            // The trigger lives in the shared database, so it must be dropped before later cases
            // delete points.
            db.stopFailing(QStringLiteral("RondasPonto"), QStringLiteral("DELETE"));
            return;
        }
        CascadeRemoval::removePoint(connection(), gone);
        // 2, 2, 1, 2: the removed point's two readings, its two entries and the point itself are
        // gone, while both rounds stay.
        QCOMPARE(left(), (QList<int>{2, 2, 1, 2}));
        QCOMPARE(
            db.column(QStringLiteral("Select DescLocal from RondasPonto Where ApIdInstalacao = :PAR_I"), p),
            QStringList{QStringLiteral("Garagem")});
    }

    // The connection lost at the cascade's last step: it is reported and closed as any broken
    // connection is, and the server keeps none of the deletions.
    void pointRemovalConnectionLost()
    {
        // The trigger in loseConnectionOnDelete is plpgsql, so the case is skipped on every other
        // driver.
        if (connection().dialect().driver() != QLatin1String("QPSQL"))
            QSKIP("the server ends the connection on PostgreSQL only");
        ConfigFixture db(connection());
        const int inst = db.installation(QStringLiteral("Perda"));
        const int point = db.point(inst, QStringLiteral("Portão"));
        const int round = db.round(inst, QStringLiteral("Noite"));
        db.entry(inst, round, point);
        db.reading(inst, point, round);
        // From here on, any DELETE on RondasPonto in this database ends the session.
        db.loseConnectionOnDelete(QStringLiteral("RondasPonto"));
        QSignalSpy errors(&connection(), &Connection::error);
        QSignalSpy disconnected(&connection(), &Connection::afterDisconnect);
        QVERIFY_THROWS_EXCEPTION(DbError, CascadeRemoval::removePoint(connection(), point));
        QCOMPARE(errors.size(), 1);
        // A broken connection emits one error and one afterDisconnect, and ends closed.
        QCOMPARE(disconnected.size(), 1);
        QVERIFY(!connection().isOpen());

        // Reopening gives a new session. The counts of 1 show the server kept none of the
        // cascade's deletions.
        connection().open();
        const QVariantMap p{{QStringLiteral("PAR_I"), inst}};
        QCOMPARE(
            db.count(QStringLiteral("Select Count(*) from RondasHistorial Where ApIdInstalacao = :PAR_I"), p),
            1);
        QCOMPARE(
            db.count(QStringLiteral("Select Count(*) from RondaPntValid Where ApIdInstalacao = :PAR_I"), p),
            1);
        QCOMPARE(
            db.count(QStringLiteral("Select Count(*) from RondasPonto Where ApIdInstalacao = :PAR_I"), p), 1);
        // Dropped by the literal name triggerName gives for ("RondasPonto", "perda"). Without
        // this, every later point deletion would end the connection.
        db.exec(QStringLiteral("DROP TRIGGER falha_rondasponto_perda ON RondasPonto"));
    }

    void roundRemovalCascade_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::newRow("removed") << false;
        QTest::newRow("failure leaves all") << true;
    }
    // One point with an entry in each of two rounds, and one reading for the removed round. left
    // counts entries, rounds, readings and points, in that order.
    void roundRemovalCascade()
    {
        QFETCH(bool, failing);
        ConfigFixture db(connection());
        const int inst = db.installation(QStringLiteral("Rondas"));
        const int a = db.point(inst, QStringLiteral("A"));
        const int gone = db.round(inst, QStringLiteral("Noite"));
        const int kept = db.round(inst, QStringLiteral("Dia"));
        db.entry(inst, gone, a);
        db.entry(inst, kept, a);
        db.reading(inst, a, gone);
        if (failing)
            db.failWhen(QStringLiteral("RondaNome"), QStringLiteral("DELETE"),
                        QStringLiteral("OLD.IdRegRdNome > 0"));
        const QVariantMap p{{QStringLiteral("PAR_I"), inst}};
        auto left = [&] {
            return QList<int>{
                db.count(QStringLiteral("Select Count(*) from RondaPntValid Where ApIdInstalacao = :PAR_I"),
                         p),
                db.count(QStringLiteral("Select Count(*) from RondaNome Where ApIdInstalacao = :PAR_I"), p),
                db.count(QStringLiteral("Select Count(*) from RondasHistorial Where ApIdInstalacao = :PAR_I"),
                         p),
                db.count(QStringLiteral("Select Count(*) from RondasPonto Where ApIdInstalacao = :PAR_I"),
                         p)};
        };
        if (failing) {
            QVERIFY_THROWS_EXCEPTION(DbError, CascadeRemoval::removeRound(connection(), gone));
            // 2, 2, 1, 1: the failing round delete left the round's entry in place as well.
            QCOMPARE(left(), (QList<int>{2, 2, 1, 1}));
            // Dropped before the return so later cases can remove rounds.
            db.stopFailing(QStringLiteral("RondaNome"), QStringLiteral("DELETE"));
            return;
        }
        CascadeRemoval::removeRound(connection(), gone);
        // 1, 1, 1, 1: the removed round's entry and the round are gone, while its reading and the
        // point stay.
        QCOMPARE(left(), (QList<int>{1, 1, 1, 1}));
    }

    // Names searched as typed, upper-cased by the locale on the client and by the database.
    void roundSearch_data()
    {
        // Expected names follow the order the rounds query returns, not the insertion order used
        // in the case.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QStringList all{"abc", "Ação", "Bravo", "Cabra", "Inspeção", "x_y"};
        QTest::newRow("empty lists all") << "" << all;
        QTest::newRow("one character starts") << "a" << QStringList{"abc", "Ação"};
        QTest::newRow("one capital starts") << "B" << QStringList{"Bravo"};
        QTest::newRow("two characters anywhere") << "ab" << QStringList{"abc", "Cabra"};
        QTest::newRow("case ignored") << "BR" << QStringList{"Bravo", "Cabra"};
        QTest::newRow("accents") << "ção" << QStringList{"Ação", "Inspeção"};
        QTest::newRow("accented capitals") << "ÇÃO" << QStringList{"Ação", "Inspeção"};
        // A single "ç" becomes the prefix pattern "Ç%", and no name starts with Ç, so nothing is
        // found.
        QTest::newRow("accented start") << "ç" << QStringList{};
        // A single "_" becomes "_%", which matches every non-empty name.
        QTest::newRow("underscore is any character") << "_" << all;
        // "a%o" becomes "%A%O%", which matches Ação and Bravo but not abc.
        QTest::newRow("percent is anything") << "a%o" << QStringList{"Ação", "Bravo"};
        QTest::newRow("nothing found") << "zz" << QStringList{};
    }
    void roundSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        ConfigFixture db(connection());
        const int inst = db.installation(QStringLiteral("Procura"));
        const int other = db.installation(QStringLiteral("Outra"));
        for (const char *name : {"Cabra", "Bravo", "abc", "Ação", "x_y", "Inspeção"})
            db.round(inst, QString::fromUtf8(name));
        // "Abrigo" would match "ab" and "BR". It belongs to another installation, so its absence
        // proves the installation filter.
        db.round(other, QStringLiteral("Abrigo"));
        Query q(&connection());
        // The filtered form of the SQL is chosen only when something was typed. The search
        // parameter is bound in both cases.
        q.sql() = RoundConfigSql::rounds(!typed.isEmpty());
        q.setParam(RoundConfigSql::installation, inst);
        q.setParam(RoundConfigSql::roundSearch, LikePattern::search(typed));
        q.open();
        QCOMPARE(names(q, QStringLiteral("NomeId")), found);
    }

    // Available: active, not yet in this round, searched by description. Route: the entries whose
    // point is active, by position then description.
    void availableAndRoute()
    {
        // Five points, one inactive ("Cave"), and one point in a neighbouring installation.
        // "Noite" holds four entries, and "Dia" holds only "Parque".
        ConfigFixture db(connection());
        const int inst = db.installation(QStringLiteral("Rota"));
        const int portao = db.point(inst, QStringLiteral("Portão"));
        const int garagem = db.point(inst, QStringLiteral("Garagem"));
        const int armazem = db.point(inst, QStringLiteral("Armazém"));
        const int desligado = db.point(inst, QStringLiteral("Cave"), 0);
        const int parque = db.point(inst, QStringLiteral("Parque"));
        db.point(db.installation(QStringLiteral("Vizinha")), QStringLiteral("Alheio"));
        const int round = db.round(inst, QStringLiteral("Noite"));
        const int other = db.round(inst, QStringLiteral("Dia"));
        db.entry(inst, round, portao, 5);
        db.entry(inst, round, garagem, 0);
        db.entry(inst, round, armazem, 5);
        db.entry(inst, round, desligado, -1);
        db.entry(inst, other, parque, 0);

        auto available = [&](int r, const QString &typed) {
            Query q(&connection());
            q.sql() = RoundConfigSql::availablePoints(!typed.isEmpty());
            q.setParam(RoundConfigSql::installation, inst);
            q.setParam(RoundConfigSql::round, r);
            q.setParam(RoundConfigSql::pointSearch, LikePattern::search(typed));
            q.open();
            return names(q, QStringLiteral("DescLocal"));
        };
        // For "Noite", only "Parque" is active and not yet in the round. "Cave" is inactive and
        // "Alheio" belongs to another installation.
        QCOMPARE(available(round, QString()), QStringList{QStringLiteral("Parque")});
        QCOMPARE(
            available(other, QString()),
            (QStringList{QStringLiteral("Armazém"), QStringLiteral("Garagem"), QStringLiteral("Portão")}));
        // "g" becomes "G%", which matches only Garagem. "AR" becomes "%AR%", which matches Armazém
        // and Garagem.
        QCOMPARE(available(other, QStringLiteral("g")), QStringList{QStringLiteral("Garagem")});
        QCOMPARE(available(other, QStringLiteral("AR")),
                 (QStringList{QStringLiteral("Armazém"), QStringLiteral("Garagem")}));

        Query route(&connection());
        route.sql() = RoundConfigSql::route();
        route.setParam(RoundConfigSql::installation, inst);
        route.setParam(RoundConfigSql::routeRound, round);
        route.open();
        // Positions are Garagem 0, Armazém 5 and Portão 5, with ties ordered by description. Cave
        // at -1 is left out because its point is inactive.
        QCOMPARE(
            names(route, QStringLiteral("DescLocal")),
            (QStringList{QStringLiteral("Garagem"), QStringLiteral("Armazém"), QStringLiteral("Portão")}));
        // The route's ApIdInstalacao_1 column on the current row holds the installation.
        QCOMPARE(route.value(QStringLiteral("ApIdInstalacao_1")).toInt(), inst);

        // A position changed through the list changes the entry only.
        route.last();
        // The last row is Portão. Posting -32768 and reopening moves it to the top.
        route.edit();
        route.setValue(QStringLiteral("IdPos"), -32768);
        route.post();
        route.open();
        QCOMPARE(names(route, QStringLiteral("DescLocal")).first(), QStringLiteral("Portão"));
        QCOMPARE(route.value(QStringLiteral("IdPos")).toInt(), -32768);
        // Still 5 points, so posting through the route changed RondaPntValid alone.
        QCOMPARE(db.count(QStringLiteral("Select Count(*) from RondasPonto Where ApIdInstalacao = :PAR_I"),
                          {{QStringLiteral("PAR_I"), inst}}),
                 5);
    }
};

// QTEST_GUILESS_MAIN gives a core application without a GUI, for the connection's signals and the
// spies.
QTEST_GUILESS_MAIN(ConfigStoreTest)
#include "ConfigStoreTest.moc"
