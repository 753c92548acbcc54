// The round configuration's writes without a window, on every backend: each kind of row added,
// changed and removed; a write on a row that another copy removed refused with nothing written;
// values the dialogs refuse refused here too.
#include "core/config/RoundConfigStore.h"
#include "ConfigFixture.h"
#include "TestBackends.h"
#include "core/config/ConfigRefused.h"
#include "core/db/Connection.h"
#include "core/db/RowGone.h"
#include "core/db/Transaction.h"

#include <QTest>
#include <functional>

// Each case gets a fresh fixture and installation from init. All writes go through a
// RoundConfigStore built for that installation, and the database checks go through the fixture.
class RoundConfigStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_connection;
    // Recreated in init for every case and backend row. It holds a reference to the kept
    // connection.
    std::unique_ptr<ConfigFixture> db;
    // The key of the installation that init created for the running case.
    int inst = 0;

    Connection &connection()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        return ConfigFixture::reuse(m_connection, backend.params);
    }

    // A new store is built on each call, so calls share only what is in the database.
    RoundConfigStore store() { return RoundConfigStore(connection(), inst); }

    // Every row of the four configuration tables, as text: what "nothing was written" means here.
    QStringList snapshot()
    {
        // Covers every installation, so a write anywhere shows up as a difference. || is string
        // concatenation on both backends, and readings are compared by count only.
        const QStringList queries{
            QStringLiteral(
                "Select IdRegRdEst || '|' || ApIdInstalacao || '|' || Activo || '|' || Avisos || '|' "
                "|| EnvioEMail || '|' || EmailDeAviso from RondasEstado Order By IdRegRdEst"),
            QStringLiteral("Select IdReRdPnt || '|' || ApIdInstalacao || '|' || Activo || '|' || DescLocal "
                           "from RondasPonto Order By IdReRdPnt"),
            QStringLiteral("Select IdRegRdNome || '|' || ApIdInstalacao || '|' || Tempo || '|' || NomeId "
                           "from RondaNome Order By IdRegRdNome"),
            QStringLiteral(
                "Select IdRegRdPVal || '|' || ApIdInstalacao || '|' || IdPos || '|' || ApNomeId || "
                "'|' || ApPntRonda from RondaPntValid Order By IdRegRdPVal"),
            QStringLiteral("Select Count(*) from RondasHistorial")};
        QStringList out;
        for (const QString &sql : queries)
            out << db->column(sql);
        return out;
    }

    // The rows of the case's installation: each case has its own in the database the cases share.
    QStringList ofInstallation(const QString &sql)
    {
        // Binds PAR_I to the running case's installation.
        return db->column(sql, {{QStringLiteral("PAR_I"), inst}});
    }

    int firstState()
    {
        // The lowest state key of the installation. The cases call ensureStates first, so there is
        // a row.
        return db
            ->column(QStringLiteral("Select IdRegRdEst from RondasEstado Where ApIdInstalacao = :PAR_I Order "
                                    "By IdRegRdEst"),
                     {{QStringLiteral("PAR_I"), inst}})
            .first()
            .toInt();
    }

    // Binds PAR_K to one row's key.
    QStringList row(const QString &sql, int key) { return db->column(sql, {{QStringLiteral("PAR_K"), key}}); }

private slots:
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("roundconfigstore")); }
    void init()
    {
        // Runs before each case, and the fixture is recreated first so it uses the current
        // backend's connection.
        db = std::make_unique<ConfigFixture>(connection());
        // Every case uses the same name but gets its own key, which keeps cases apart in the
        // shared database.
        inst = db->installation(QStringLiteral("Armazém"));
    }
    void cleanupTestCase()
    {
        // The fixture is destroyed before the connection it refers to.
        db.reset();
        m_connection.reset();
    }

    void states()
    {
        QCOMPARE(store().ensureStates(), 30);
        QCOMPARE(store().ensureStates(), 0);
        const QStringList keys = db->column(
            QStringLiteral(
                "Select IdRegRdEst from RondasEstado Where ApIdInstalacao = :PAR_I Order By IdRegRdEst"),
            {{QStringLiteral("PAR_I"), inst}});
        QCOMPARE(keys.size(), 30);
        const int second = keys[1].toInt();
        store().changeState(second, {1, QStringLiteral("Porta aberta"), 1, QStringLiteral("a@b.pt; c@d.pt")});
        // Without e-mail the address may stay empty.
        store().changeState(keys[2].toInt(), {0, QStringLiteral("Luz"), 0, QString()});
        const QString sql = QStringLiteral("Select Activo || '|' || Avisos || '|' || EnvioEMail || '|' || "
                                           "EmailDeAviso from RondasEstado Where IdRegRdEst = :PAR_K");
        QCOMPARE(row(sql, second), QStringList{QStringLiteral("1|Porta aberta|1|a@b.pt; c@d.pt")});
        QCOMPARE(row(sql, keys[2].toInt()), QStringList{QStringLiteral("0|Luz|0|")});
        // The untouched first state keeps its default, "0|Reserva|0|".
        QCOMPARE(row(sql, keys[0].toInt()), QStringList{QStringLiteral("0|Reserva|0|")});
    }

    void points()
    {
        const int portao = store().addPoint(QStringLiteral("Portão"), 1);
        const int cave = store().addPoint(QStringLiteral("Cave"), 0);
        // Both keys are positive, and the second point's key is above the first's.
        QVERIFY(portao > 0 && cave > portao);
        store().changePoint(portao, QStringLiteral("Portão Norte"), 0);
        const QString sql = QStringLiteral("Select ApIdInstalacao || '|' || Activo || '|' || DescLocal from "
                                           "RondasPonto Where IdReRdPnt = :PAR_K");
        // changePoint rewrites the description and the flag, and leaves the installation as it
        // was.
        QCOMPARE(row(sql, portao), QStringList{QStringLiteral("%1|0|Portão Norte").arg(inst)});
        QCOMPARE(row(sql, cave), QStringList{QStringLiteral("%1|0|Cave").arg(inst)});

        // The point goes with its entries and readings; its neighbour keeps its own.
        const int round = db->round(inst, QStringLiteral("Noite"));
        // Each point gets one entry and one reading in "Noite", so the counts below cover only
        // portao.
        for (int point : {portao, cave}) {
            db->entry(inst, round, point);
            db->reading(inst, point, round);
        }
        const CascadeRemoval::PointDependents with = store().pointDependents(portao);
        QCOMPARE(with.readings, 1);
        QCOMPARE(with.routeEntries, 1);
        store().removePoint(portao);
        QCOMPARE(row(sql, portao), QStringList());
        QCOMPARE(ofInstallation(
                     QStringLiteral("Select ApPntRonda from RondaPntValid Where ApIdInstalacao = :PAR_I")),
                 QStringList{QString::number(cave)});
        QCOMPARE(ofInstallation(QStringLiteral(
                     "Select IdRondaPonto from RondasHistorial Where ApIdInstalacao = :PAR_I")),
                 QStringList{QString::number(cave)});
    }

    void rounds()
    {
        const int noite = store().addRound(QStringLiteral("Noite"), 45);
        const int dia = store().addRound(QStringLiteral("Dia"), 0);
        store().changeRound(noite, QStringLiteral("Noite longa"), 120);
        const QString sql = QStringLiteral("Select ApIdInstalacao || '|' || Tempo || '|' || NomeId from "
                                           "RondaNome Where IdRegRdNome = :PAR_K");
        QCOMPARE(row(sql, noite), QStringList{QStringLiteral("%1|120|Noite longa").arg(inst)});
        QCOMPARE(row(sql, dia), QStringList{QStringLiteral("%1|0|Dia").arg(inst)});

        // The round goes with its route; readings that name it stay.
        const int point = db->point(inst, QStringLiteral("Portão"));
        // noite and dia each get an entry for the point, and the single reading names noite.
        db->entry(inst, noite, point);
        db->entry(inst, dia, point);
        db->reading(inst, point, noite);
        // roundEntries counts only the removed round's entry, 1 of the 2.
        QCOMPARE(store().roundEntries(noite), 1);
        store().removeRound(noite);
        QCOMPARE(row(sql, noite), QStringList());
        QCOMPARE(ofInstallation(
                     QStringLiteral("Select ApNomeId from RondaPntValid Where ApIdInstalacao = :PAR_I")),
                 QStringList{QString::number(dia)});
        // The reading that names the removed round is still counted.
        QCOMPARE(ofInstallation(
                     QStringLiteral("Select Count(*) from RondasHistorial Where ApIdInstalacao = :PAR_I"))
                     .first()
                     .toInt(),
                 1);
    }

    void route()
    {
        const int round = db->round(inst, QStringLiteral("Noite"));
        const int portao = db->point(inst, QStringLiteral("Portão"));
        const int cave = db->point(inst, QStringLiteral("Cave"));
        // A new entry gets position 0 and the store's installation.
        store().addRouteEntry(round, portao);
        store().addRouteEntry(round, cave);
        const QString entries =
            QStringLiteral("Select ApPntRonda || '|' || IdPos || '|' || ApIdInstalacao from "
                           "RondaPntValid Where ApNomeId = :PAR_K Order By IdRegRdPVal");
        QCOMPARE(row(entries, round), (QStringList{QStringLiteral("%1|0|%2").arg(portao).arg(inst),
                                                   QStringLiteral("%1|0|%2").arg(cave).arg(inst)}));
        const QStringList keys = ofInstallation(QStringLiteral(
            "Select IdRegRdPVal from RondaPntValid Where ApIdInstalacao = :PAR_I Order By IdRegRdPVal"));
        // Both ends of the 16-bit range are kept.
        store().setPosition(keys[0].toInt(), -32768);
        // -32768 and 32767 are both written and read back unchanged.
        store().setPosition(keys[1].toInt(), 32767);
        QCOMPARE(row(entries, round), (QStringList{QStringLiteral("%1|-32768|%2").arg(portao).arg(inst),
                                                   QStringLiteral("%1|32767|%2").arg(cave).arg(inst)}));
        // Removes the first entry. The remaining entry keeps its position of 32767.
        store().removeRouteEntry(keys[0].toInt());
        QCOMPARE(row(entries, round), QStringList{QStringLiteral("%1|32767|%2").arg(cave).arg(inst)});
        // The point itself stays: only its place in the route went.
        QCOMPARE(
            ofInstallation(QStringLiteral("Select Count(*) from RondasPonto Where ApIdInstalacao = :PAR_I"))
                .first()
                .toInt(),
            2);
    }

    // What a dialog refuses, refused by the store before anything is written.
    void refusedValues()
    {
        // Sets up one state, point, round and entry to aim the refused writes at.
        store().ensureStates();
        const int state = firstState();
        const int point = db->point(inst, QStringLiteral("Portão"));
        const int round = db->round(inst, QStringLiteral("Noite"));
        const int entry = db->entry(inst, round, point);
        // Each case pairs a name with the exact message its write must raise. Blank means
        // whitespace only, such as " \t", "\n" or " ".
        const QList<std::tuple<QString, QString, std::function<void()>>> cases{
            {"blank warning", "Introduza o aviso...",
             [&] {
                 store().changeState(state, {1, QStringLiteral(" \t"), 0, QString()});
             }},
            {"e-mail without address", "Introduza email...",
             [&] {
                 store().changeState(state, {1, QStringLiteral("Luz"), 1, QStringLiteral("  ")});
             }},
            {"flag neither on nor off", "O estado tem de ser ligado ou desligado...",
             [&] {
                 // A flag of 2 is refused, since a state must be either 0 or 1.
                 store().changeState(state, {2, QStringLiteral("Luz"), 0, QString()});
             }},
            {"blank new point", "Introduza a descrição do ponto de ronda...",
             [&] { store().addPoint(QString(), 1); }},
            {"blank point", "Introduza a descrição do ponto de ronda...",
             [&] { store().changePoint(point, QStringLiteral("\n"), 1); }},
            {"blank new round", "Introduza o nome da ronda...",
             [&] { store().addRound(QStringLiteral(" "), 5); }},
            {"blank round", "Introduza o nome da ronda...",
             [&] { store().changeRound(round, QString(), 5); }},
            {"position above", "A posição tem de estar entre -32768 e 32767...",
             [&] { store().setPosition(entry, 32768); }},
            {"position below", "A posição tem de estar entre -32768 e 32767...",
             [&] { store().setPosition(entry, -32769); }},
        };
        // The snapshot is taken once and checked after every case, so each refusal must write
        // nothing at all.
        const QStringList before = snapshot();
        for (const auto &[name, message, write] : cases) {
            try {
                write();
                // Reached only when the write threw nothing.
                QFAIL(qPrintable(name + QStringLiteral(": written")));
            } catch (const ConfigRefused &refused) {
                // Only ConfigRefused is caught, so any other exception ends the case as a failure.
                QCOMPARE(refused.message(), message);
            }
            QVERIFY2(snapshot() == before, qPrintable(name));
        }
    }

    // Another copy removed the row after it was listed: each write finds it gone, says so and
    // writes nothing. A row of another installation is not there for this one either.
    void writesOnRemovedRows()
    {
        // Writes target either the key 1000000, which the case expects to match no row, or a row
        // of the installation "Loja". The store for this installation must treat both the same
        // way.
        store().ensureStates();
        const int state = firstState();
        const int point = db->point(inst, QStringLiteral("Portão"));
        const int round = db->round(inst, QStringLiteral("Noite"));
        const int entry = db->entry(inst, round, point);
        const int other = db->installation(QStringLiteral("Loja"));
        const int foreignPoint = db->point(other, QStringLiteral("Montra"));
        const int foreignRound = db->round(other, QStringLiteral("Tarde"));
        const int foreignEntry = db->entry(other, foreignRound, foreignPoint);
        const int gone = 1000000;
        const QList<std::tuple<QString, std::function<void()>>> cases{
            {"state",
             [&] {
                 store().changeState(gone, {1, QStringLiteral("Luz"), 0, QString()});
             }},
            {"point", [&] { store().changePoint(gone, QStringLiteral("Cave"), 1); }},
            {"point removed", [&] { store().removePoint(gone); }},
            {"round", [&] { store().changeRound(gone, QStringLiteral("Dia"), 1); }},
            {"round removed", [&] { store().removeRound(gone); }},
            {"entry removed", [&] { store().removeRouteEntry(gone); }},
            {"position", [&] { store().setPosition(gone, 3); }},
            {"entry of a removed round", [&] { store().addRouteEntry(gone, point); }},
            {"entry of a removed point", [&] { store().addRouteEntry(round, gone); }},
            {"another's state",
             [&] {
                 // The opposite direction: a store for the other installation writes to this
                 // installation's state.
                 RoundConfigStore(connection(), other)
                     .changeState(state, {1, QStringLiteral("Luz"), 0, QString()});
             }},
            {"another's point", [&] { store().changePoint(foreignPoint, QStringLiteral("Cave"), 1); }},
            {"another's round", [&] { store().changeRound(foreignRound, QStringLiteral("Dia"), 1); }},
            {"another's entry", [&] { store().removeRouteEntry(foreignEntry); }},
            {"another's position", [&] { store().setPosition(foreignEntry, 3); }},
        };
        // entry is never targeted, but it keeps a route entry in the installation while the writes
        // run.
        Q_UNUSED(entry);
        const QStringList before = snapshot();
        for (const auto &[name, write] : cases) {
            // Each write must throw RowGone and leave all four tables and the readings count as
            // they were.
            QVERIFY_THROWS_EXCEPTION(RowGone, write());
            QVERIFY2(snapshot() == before, qPrintable(name));
        }
    }

    // The point removed by another copy between the listing and the click: the entry is refused
    // and no entry is left pointing at nothing, the round's route as it was.
    void routeEntryForRemovedPoint()
    {
        // A second store for the same installation stands for the other copy that removes the
        // point.
        const int round = db->round(inst, QStringLiteral("Noite"));
        const int kept = db->point(inst, QStringLiteral("Cave"));
        const int removed = db->point(inst, QStringLiteral("Portão"));
        store().addRouteEntry(round, kept);
        RoundConfigStore(connection(), inst).removePoint(removed);
        // The snapshot is taken after the removal, so only the refused entry is checked.
        const QStringList before = snapshot();
        QVERIFY_THROWS_EXCEPTION(RowGone, store().addRouteEntry(round, removed));
        QCOMPARE(snapshot(), before);
        QCOMPARE(ofInstallation(
                     QStringLiteral("Select ApPntRonda from RondaPntValid Where ApIdInstalacao = :PAR_I")),
                 QStringList{QString::number(kept)});
        // The refusal left no transaction open: the next write goes through.
        store().addRouteEntry(round, db->point(inst, QStringLiteral("Escada")));
        // 2 entries: kept and Escada. The refused point left nothing behind.
        QCOMPARE(
            ofInstallation(QStringLiteral("Select Count(*) from RondaPntValid Where ApIdInstalacao = :PAR_I"))
                .first()
                .toInt(),
            2);
    }
};

// QTEST_GUILESS_MAIN runs every case with a core application and no GUI.
QTEST_GUILESS_MAIN(RoundConfigStoreTest)
#include "RoundConfigStoreTest.moc"
