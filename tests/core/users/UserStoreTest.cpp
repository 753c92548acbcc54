// Creating, changing and removing users on real databases: the editor's checks, the rights of
// the logged-in user, which rows a removal takes, and that each operation is written whole.
#include "core/users/UserStore.h"
#include "TestBackends.h"
#include "TestRows.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/users/UserCheck.h"
#include "core/users/UserRefused.h"
#include "core/util/Clock.h"

#include <QTest>

namespace
{

// Name of the group link table, used both to pick the table in helpers and inside the SQL.
const QString Grp = QStringLiteral("UtilizGrp");
// Name of the installation link table, used in the same two ways.
const QString Inst = QStringLiteral("UtilizInst");

} // namespace

class UserStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestRows> rows;
    // Plain numbers that init() sets and that are written into the link rows.
    int groupId = 0, otherGroupId = 0, installationId = 0, otherInstallationId = 0;
    int ana = 0; // administrator of the group and of the installation
    int rui = 0; // in service in the group and in the installation
    const QDateTime moment{QDate(2024, 3, 5), QTime(10, 11, 12, 345)};

    // Adds a link row for utilizador in the table the name picks, at onde with profile estado.
    void link(const QString &table, int utilizador, int onde, int estado)
    {
        if (table == Grp)
            rows->linkGroup(utilizador, onde, estado);
        else
            rows->linkInstallation(utilizador, onde, estado);
    }

    int exec(const QString &sql, const QVariantMap &params = {}) { return rows->exec(sql, params); }
    QVariant value(const QString &sql, const QVariantMap &params = {}) { return rows->value(sql, params); }
    int user(const QString &name, const QString &password) { return rows->user(name, password); }

    // Every row of the three user tables, as text: what "the database as it was" means here.
    QStringList snapshot()
    {
        // Each row becomes its fields' text joined with '|'. Each query is ordered by its keys, so
        // two snapshots compare equal only when the same rows hold the same values.
        QStringList out;
        const QStringList queries{
            QStringLiteral(
                "Select IdRegUtiliz, NomeUtilizador, Password, EMail from Utilizadores Order By IdRegUtiliz"),
            QStringLiteral("Select ApUtiliz, ApGrp, Estado from UtilizGrp Order By ApUtiliz, ApGrp"),
            QStringLiteral("Select ApUtiliz, ApInst, Estado from UtilizInst Order By ApUtiliz, ApInst")};
        for (const QString &sql : queries) {
            Query q(&rows->connection);
            q.sql() << sql;
            q.open();
            for (int row = 0; row < q.recordCount(); ++row) {
                QStringList cells;
                for (const QueryField &f : q.fields())
                    cells << q.valueAt(row, f.name).toString();
                out << cells.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    // Every row begins with the user's key: the rows of everyone else.
    static QStringList withoutUser(const QStringList &rows, int utilizador)
    {
        // The prefix includes the '|' so that user 1 does not also drop the rows of user 12.
        QStringList out;
        for (const QString &row : rows)
            if (!row.startsWith(QString::number(utilizador) + QLatin1Char('|')))
                out << row;
        return out;
    }

    int links(const QString &table, int utilizador)
    {
        // The table name is formatted into the SQL, and the user key is bound as a parameter.
        return value(QStringLiteral("Select Count(*) from %1 Where ApUtiliz = :PAR_U").arg(table),
                     {{QStringLiteral("PAR_U"), utilizador}})
            .toInt();
    }

    int estado(const QString &table, int utilizador, int onde)
    {
        const QString column = table == Grp ? QStringLiteral("ApGrp") : QStringLiteral("ApInst");
        return value(QStringLiteral("Select Estado from %1 Where ApUtiliz = :PAR_U AND %2 = :PAR_O")
                         .arg(table, column),
                     {{QStringLiteral("PAR_U"), utilizador}, {QStringLiteral("PAR_O"), onde}})
            .toInt();
    }

    bool exists(int utilizador)
    {
        // True only when exactly one user row has that key.
        return value(QStringLiteral("Select Count(*) from Utilizadores Where IdRegUtiliz = :PAR_U"),
                     {{QStringLiteral("PAR_U"), utilizador}})
                   .toInt() == 1;
    }

    // Field order of UserScope: group-scope flag, group, installation, logged-in user and the
    // administrator flag.
    UserScope scope(bool groupScope, int logged, bool administrator) const
    {
        return {groupScope, groupId, installationId, logged, administrator};
    }

    // A table renamed away makes the next statement on it fail, on every backend.
    void rename(const QString &from, const QString &to)
    {
        exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to));
    }

private slots:
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("users")); }

    void init()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        Clock::setNow(moment);
        rows = std::make_unique<TestRows>(backend.params);
        // Empties both link tables and then Utilizadores, so no link row outlives its user.
        for (const QString &table : {Grp, Inst, QStringLiteral("Utilizadores")})
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        groupId = 11;
        otherGroupId = 12;
        installationId = 21;
        otherInstallationId = 22;
        ana = user(QStringLiteral("Ana"), QStringLiteral("segredo"));
        rui = user(QStringLiteral("Rui"), QStringLiteral("abcd"));
        // Ana gets Estado 2 in both tables and Rui gets Estado 1.
        link(Grp, ana, groupId, 2);
        link(Inst, ana, installationId, 2);
        link(Grp, rui, groupId, 1);
        link(Inst, rui, installationId, 1);
    }

    void cleanup()
    {
        Clock::setNow({});
        rows.reset();
    }

    void editorChecks_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("four characters") << "Ana"
                                         << "abcd"
                                         << "";
        QTest::newRow("three characters") << "Ana"
                                          << "abc"
                                          << "Palavra passe inferior a 4 digitos...";
        // Four blanks pass, so the password's length counts its blanks.
        QTest::newRow("four blanks") << "Ana"
                                     << "    "
                                     << "";
        QTest::newRow("no password") << "Ana"
                                     << ""
                                     << "Introduza a palavra chave...";
        // A name of blanks alone counts as no name.
        QTest::newRow("blank name") << "   "
                                    << "abcd"
                                    << "Introduza o nome...";
        // With both fields empty the name is reported, so the name is checked first.
        QTest::newRow("blank name first") << ""
                                          << ""
                                          << "Introduza o nome...";
        // A leading blank is kept and accepted.
        QTest::newRow("leading blank") << " Ana"
                                       << "abcd"
                                       << "";
    }

    void editorChecks()
    {
        QFETCH(QString, nome);
        QFETCH(QString, password);
        QFETCH(QString, message);
        // check returns an empty string for accepted data and otherwise the message the editor
        // would show.
        QCOMPARE(UserCheck::check({nome, password, {}}), message);
    }

    void createWritesUserAndLink_data()
    {
        QTest::addColumn<bool>("groupScope");
        QTest::newRow("group") << true;
        QTest::newRow("installation") << false;
    }

    void createWritesUserAndLink()
    {
        QFETCH(bool, groupScope);
        // Ana, an administrator, creates a user with profile 0. The name's leading blank and the
        // four-blank password must be stored exactly as given.
        const int id =
            UserStore(rows->connection, scope(groupScope, ana, true))
                .create({QStringLiteral(" Inês"), QStringLiteral("    "), QStringLiteral("i@x.pt")}, 0);
        QCOMPARE(value(QStringLiteral("Select NomeUtilizador from Utilizadores Where IdRegUtiliz = :PAR_U"),
                       {{QStringLiteral("PAR_U"), id}})
                     .toString(),
                 QStringLiteral(" Inês"));
        QCOMPARE(value(QStringLiteral("Select Password from Utilizadores Where IdRegUtiliz = :PAR_U"),
                       {{QStringLiteral("PAR_U"), id}})
                     .toString(),
                 QStringLiteral("    "));
        QCOMPARE(value(QStringLiteral("Select DataEntrada from Utilizadores Where IdRegUtiliz = :PAR_U"),
                       {{QStringLiteral("PAR_U"), id}})
                     .toDateTime(),
                 moment);
        // Exactly one link is created, in the scope's table only, and it carries the profile
        // passed to create (0).
        QCOMPARE(links(groupScope ? Grp : Inst, id), 1);
        QCOMPARE(links(groupScope ? Inst : Grp, id), 0);
        QCOMPARE(estado(groupScope ? Grp : Inst, id, groupScope ? groupId : installationId), 0);
    }

    // What the removal of the scope's link leaves, by the user's other links.
    void removal_data()
    {
        QTest::addColumn<bool>("groupScope");
        QTest::addColumn<QString>("otherTable");
        QTest::addColumn<bool>("otherOfSameKind"); // another group (or installation) of the scope's kind
        QTest::addColumn<bool>("rowStays");
        // The user's row stays only when he keeps some other link, in either table.
        QTest::newRow("group, only link") << true << QString() << false << false;
        QTest::newRow("group, another group") << true << Grp << true << true;
        QTest::newRow("group, an installation") << true << Inst << false << true;
        QTest::newRow("installation, only link") << false << QString() << false << false;
        QTest::newRow("installation, another installation") << false << Inst << true << true;
        QTest::newRow("installation, a group") << false << Grp << false << true;
    }

    void removal()
    {
        QFETCH(bool, groupScope);
        QFETCH(QString, otherTable);
        QFETCH(bool, otherOfSameKind);
        QFETCH(bool, rowStays);
        const int ze = user(QStringLiteral("Zé"), QStringLiteral("1234"));
        // Zé's link in the scope, with Estado 1; this is the link the removal takes.
        link(groupScope ? Grp : Inst, ze, groupScope ? groupId : installationId, 1);
        if (!otherTable.isEmpty()) {
            const bool groupLink = otherTable == Grp;
            // Either a different group or installation of the scope's kind, or the scope's own
            // group or installation in the other table. For example, "group, an installation"
            // links Zé in UtilizInst to installationId.
            const int where = groupLink ? (otherOfSameKind ? otherGroupId : groupId)
                                        : (otherOfSameKind ? otherInstallationId : installationId);
            link(otherTable, ze, where, 2);
        }
        const int otherLinks = otherTable.isEmpty() ? 0 : 1;
        const QStringList before = snapshot();

        // remove returns true only when the user's row was deleted along with his link.
        QCOMPARE(UserStore(rows->connection, scope(groupScope, ana, true)).remove(ze), !rowStays);
        QCOMPARE(exists(ze), rowStays);
        QCOMPARE(links(Grp, ze) + links(Inst, ze), otherLinks);
        // Nobody else's rows moved: the other users keep theirs.
        QCOMPARE(withoutUser(snapshot(), ze), withoutUser(before, ze));
    }

    // An administrator may remove his own link; his row stays while he has another link.
    void administratorRemovesOwnLink()
    {
        // False here because Ana keeps her installation link and so her row.
        QVERIFY(UserStore(rows->connection, scope(true, ana, true)).remove(ana) == false);
        QCOMPARE(links(Grp, ana), 0);
        QVERIFY(exists(ana));
    }

    // A failure between the two writes undoes the first.
    void failedCreationWritesNothing_data()
    {
        QTest::addColumn<bool>("groupScope");
        QTest::newRow("group") << true;
        QTest::newRow("installation") << false;
    }

    void failedCreationWritesNothing()
    {
        QFETCH(bool, groupScope);
        const QString table = groupScope ? Grp : Inst;
        const QStringList before = snapshot();
        // With the scope's link table renamed away, the link insert fails after the user row has
        // been written.
        rename(table, QStringLiteral("Desviada"));
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 UserStore(rows->connection, scope(groupScope, ana, true))
                                     .create({QStringLiteral("Novo"), QStringLiteral("abcd"), {}}, 1));
        rename(QStringLiteral("Desviada"), table);
        QCOMPARE(snapshot(), before);
        // The connection goes on working after the rollback.
        UserStore(rows->connection, scope(groupScope, ana, true))
            .create({QStringLiteral("Novo"), QStringLiteral("abcd"), {}}, 1);
        // Two rows more: the new user and his link.
        QCOMPARE(snapshot().size(), before.size() + 2);
    }

    void failedRemovalWritesNothing()
    {
        const int ze = user(QStringLiteral("Zé"), QStringLiteral("1234"));
        link(Grp, ze, groupId, 1);
        const QStringList before = snapshot();
        // Zé's only link goes first, and the removal of his row then fails, so the link's removal
        // must be undone as well.
        rename(QStringLiteral("Utilizadores"), QStringLiteral("Desviada"));
        QVERIFY_THROWS_EXCEPTION(DbError, UserStore(rows->connection, scope(true, ana, true)).remove(ze));
        rename(QStringLiteral("Desviada"), QStringLiteral("Utilizadores"));
        QCOMPARE(snapshot(), before);
    }

    void changeByAdministrator()
    {
        // Ana changes Rui's name, password and e-mail, and gives him profile 2 in group scope.
        UserStore(rows->connection, scope(true, ana, true))
            .change(rui, {QStringLiteral("Rui P"), QStringLiteral("nova1"), QStringLiteral("r@x.pt")}, 2);
        QCOMPARE(estado(Grp, rui, groupId), 2);
        QCOMPARE(estado(Inst, rui, installationId), 1); // another scope's link keeps its profile
        QCOMPARE(value(QStringLiteral("Select EMail from Utilizadores Where IdRegUtiliz = :PAR_U"),
                       {{QStringLiteral("PAR_U"), rui}})
                     .toString(),
                 QStringLiteral("r@x.pt"));
        // No profile chosen (a link outside the three profiles): the profile stays.
        exec(QStringLiteral("UPDATE UtilizGrp SET Estado = 7 WHERE ApUtiliz = :PAR_U"),
             {{QStringLiteral("PAR_U"), rui}});
        // std::nullopt means no profile was chosen.
        UserStore(rows->connection, scope(true, ana, true))
            .change(rui, {QStringLiteral("Rui"), QStringLiteral("nova1"), {}}, std::nullopt);
        QCOMPARE(estado(Grp, rui, groupId), 7);
    }

    void nonAdministratorKeepsHisProfile()
    {
        // Rui, who is not an administrator, changes his own data in installation scope and asks
        // for profile 2.
        UserStore(rows->connection, scope(false, rui, false))
            .change(rui, {QStringLiteral("Rui"), QStringLiteral("outra"), {}}, 2);
        QCOMPARE(estado(Inst, rui, installationId), 1);
        QCOMPARE(value(QStringLiteral("Select Password from Utilizadores Where IdRegUtiliz = :PAR_U"),
                       {{QStringLiteral("PAR_U"), rui}})
                     .toString(),
                 QStringLiteral("outra"));
    }

    // Whatever reached the operation (a stale list, a forged call), refused changes write nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("logged");
        QTest::addColumn<bool>("administrator");
        // Index into ids below: 0 is the stranger, 1 is Ana and 2 is Rui. logged uses the same
        // indices.
        QTest::addColumn<int>("target"); // 0: a user linked elsewhere only
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("Não tem permissão para esta operação...");
        // Rui, as a non-administrator, may change only himself, so a change to Ana is refused with
        // its own message.
        QTest::newRow("guard changes another user") << "change" << 2 << false << 1 << "Ana"
                                                    << "Não tem permissão para alterar este utilizador...";
        QTest::newRow("guard creates") << "create" << 2 << false << 0 << "Novo" << refused;
        QTest::newRow("guard removes himself") << "remove" << 2 << false << 2 << "" << refused;
        QTest::newRow("guard removes another") << "remove" << 2 << false << 1 << "" << refused;
        // The stranger is linked only to otherGroupId, so in this group scope he is not found.
        QTest::newRow("administrator changes a stranger") << "change" << 1 << true << 0 << "X"
                                                          << "Utilizador não encontrado...";
        QTest::newRow("blank name") << "change" << 1 << true << 2 << "  "
                                    << "Introduza o nome...";
        QTest::newRow("created with a blank name") << "create" << 1 << true << 0 << ""
                                                   << "Introduza o nome...";
    }

    void refusals()
    {
        QFETCH(QString, operation);
        QFETCH(int, logged);
        QFETCH(bool, administrator);
        QFETCH(int, target);
        QFETCH(QString, nome);
        QFETCH(QString, message);
        const int stranger = user(QStringLiteral("Estranho"), QStringLiteral("1234"));
        link(Grp, stranger, otherGroupId, 2);
        const int ids[] = {stranger, ana, rui};
        const QStringList before = snapshot();
        // The administrator flag comes from the row and is not read from the database, so a row
        // can pair any user with any rights.
        UserStore store(rows->connection, scope(true, ids[logged], administrator));
        const UserData data{nome, QStringLiteral("abcd"), {}};
        try {
            if (operation == QLatin1String("change"))
                store.change(ids[target], data, 2);
            else if (operation == QLatin1String("create"))
                store.create(data, 2);
            else
                store.remove(ids[target]);
            // QFAIL returns from the function, so the snapshot check below runs only after a
            // refusal.
            QFAIL("not refused");
        } catch (const UserRefused &e) {
            QCOMPARE(e.message(), message);
        }
        // The refused operation must leave all three tables exactly as they were.
        QCOMPARE(snapshot(), before);
    }
};

QTEST_GUILESS_MAIN(UserStoreTest)
#include "UserStoreTest.moc"
