// The login's check on real databases, in group and installation scope: who may log in, the
// password compared without regard to letter case, the administrator known by his profile, and
// the moment of the login stamped on the user's row only when the check passes.
#include "core/session/LoginCheck.h"
#include "TestBackends.h"
#include "TestRows.h"
#include "core/db/Query.h"
#include "core/session/SessionContext.h"
#include "core/users/UserProfile.h"
#include "core/util/Clock.h"

#include <QTest>

class LoginCheckTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestRows> rows;
    // Keys of the rows that init() creates before each test function.
    int groupId = 0, installationId = 0;
    // ana and secondAna share the name "Ana" and differ only in password. outsider is Zé.
    int ana = 0, rui = 0, eva = 0, outsider = 0, secondAna = 0;
    // The milliseconds in the moment make the stamp comparisons check the stored value to the
    // millisecond.
    const QDateTime moment{QDate(2026, 4, 7), QTime(8, 30, 15, 250)};

    // Reads DataEntrada for one user. A null value converts to an invalid QDateTime, which check()
    // expects for every user who did not log in.
    QDateTime stamp(int user)
    {
        return rows
            ->value(QStringLiteral("Select DataEntrada from Utilizadores Where IdRegUtiliz = :PAR_U"),
                    {{QStringLiteral("PAR_U"), user}})
            .toDateTime();
    }

    // Only the scope flag and the group go into the session. The installation is passed to
    // openUsers separately.
    SessionContext session(bool groupScope) const
    {
        SessionContext s;
        s.cAmbitoGrupo = groupScope;
        s.cIdGrupo = groupId;
        return s;
    }

private slots:
    // Each test function runs once per backend row added under "logincheck".
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("logincheck")); }

    // The same people in a group and in one of its installations: Ana administers, Rui serves,
    // Eva is out of service, Zé belongs elsewhere; a second "Ana" serves with her own password.
    void init()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        // Each test function gets new TestRows, and cleanup() releases them.
        rows = std::make_unique<TestRows>(backend.params);
        groupId = rows->group(QStringLiteral("Zona Norte"));
        const int otherGroup = rows->group(QStringLiteral("Zona Sul"));
        installationId = rows->installation(QStringLiteral("Armazém"), groupId);
        const int otherInstallation = rows->installation(QStringLiteral("Loja"), otherGroup);
        ana = rows->user(QStringLiteral("Ana"), QStringLiteral("Segredo"));
        rui = rows->user(QStringLiteral("Rui"), QStringLiteral("1234"));
        eva = rows->user(QStringLiteral("Eva"), QStringLiteral("eva"));
        outsider = rows->user(QStringLiteral("Zé"), QStringLiteral("zé"));
        // Same name as Ana but a different password, so only the password decides which Ana logs
        // in.
        secondAna = rows->user(QStringLiteral("Ana"), QStringLiteral("outra"));
        const QList<std::pair<int, int>> profiles{{ana, UserProfile::Administrador},
                                                  {rui, UserProfile::EmServico},
                                                  {eva, UserProfile::ForaDeServico},
                                                  {secondAna, UserProfile::EmServico}};
        // Each of these users gets the same profile in the group and in the installation, so both
        // scopes should give the same answers.
        for (const auto &[user, profile] : profiles) {
            rows->linkGroup(user, groupId, profile);
            rows->linkInstallation(user, installationId, profile);
        }
        // Zé is linked only to the other group and installation, so he falls outside the scope
        // even as an administrator.
        rows->linkGroup(outsider, otherGroup, UserProfile::Administrador);
        rows->linkInstallation(outsider, otherInstallation, UserProfile::Administrador);
        // Fixes the time the login stamps; cleanup() clears it again with an invalid QDateTime.
        Clock::setNow(moment);
    }
    void cleanup()
    {
        Clock::setNow({});
        rows.reset();
    }

    // Who may log in: the scope's users whose profile is above 0, by name.
    void listedUsers_data()
    {
        QTest::addColumn<bool>("groupScope");
        QTest::newRow("group") << true;
        QTest::newRow("installation") << false;
    }
    void listedUsers()
    {
        // groupScope chooses whether the scope is the group or the installation.
        QFETCH(bool, groupScope);
        Query users(&rows->connection);
        LoginCheck::openUsers(users, session(groupScope), installationId);
        QStringList names;
        for (int row = 0; row < users.recordCount(); ++row)
            names << users.valueAt(row, QStringLiteral("NomeUtilizador")).toString();
        // Both Anas are listed. Eva is left out by her profile and Zé by his scope.
        QCOMPARE(names, (QStringList{"Ana", "Ana", "Rui"}));
    }

    void check_data()
    {
        QTest::addColumn<bool>("groupScope");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("who"); // the user logged in; empty when refused
        QTest::addColumn<bool>("administrator");
        // Every case runs in both scopes. "letter case" passes with SEGREDO while "name case
        // differs" refuses rui, so only the password ignores case.
        for (const bool group : {true, false}) {
            const char *scope = group ? "group" : "installation";
            // Returns a pointer to the new QTestData row, so each case below continues its <<
            // chain from *row(...). Names join scope and case, as in "group, administrator".
            auto row = [&](const char *name) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(scope, name)));
            };
            *row("administrator") << group << "Ana"
                                  << "Segredo"
                                  << "ana" << true;
            *row("in service") << group << "Rui"
                               << "1234"
                               << "rui" << false;
            *row("letter case") << group << "Ana"
                                << "SEGREDO"
                                << "ana" << true;
            *row("same name, her own password") << group << "Ana"
                                                << "Outra"
                                                << "secondAna" << false;
            *row("wrong password") << group << "Rui"
                                   << "12345"
                                   << "" << false;
            *row("empty password") << group << "Rui"
                                   << ""
                                   << "" << false;
            *row("another's password") << group << "Rui"
                                       << "Segredo"
                                       << "" << false;
            *row("name case differs") << group << "rui"
                                      << "1234"
                                      << "" << false;
            *row("unknown user") << group << "Maria"
                                 << "1234"
                                 << "" << false;
            *row("out of service") << group << "Eva"
                                   << "eva"
                                   << "" << false;
            *row("of another scope") << group << "Zé"
                                     << "zé"
                                     << "" << false;
        }
    }
    void check()
    {
        QFETCH(bool, groupScope);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, who);
        QFETCH(bool, administrator);
        // Maps the who column to keys. An empty who yields 0 from value(), which matches no user.
        const QMap<QString, int> keys{{"ana", ana}, {"rui", rui}, {"secondAna", secondAna}};
        SessionContext s = session(groupScope);
        // -1 and the opposite of the expected administrator flag are planted, so the checks below
        // can tell whether check() wrote the session.
        s.cIdRegUtilizador = -1;
        s.cUtilizadorGestor = !administrator;
        Query users(&rows->connection);
        LoginCheck::openUsers(users, s, installationId);

        const bool passed = LoginCheck::check(users, name, password, s);
        QCOMPARE(passed, !who.isEmpty());
        // Every user is checked, refused ones included: only the one who logged in has DataEntrada
        // set to moment, and every other user's stays null.
        for (const int user : {ana, rui, eva, outsider, secondAna}) {
            const bool loggedIn = passed && user == keys.value(who);
            QCOMPARE(stamp(user), loggedIn ? moment : QDateTime());
        }
        if (!passed) {
            // A refusal leaves the session as it was.
            QCOMPARE(s.cIdRegUtilizador, -1);
            QCOMPARE(s.cUtilizadorGestor, !administrator);
            return;
        }
        // On success the session holds the logged-in user's key and the administrator flag taken
        // from the profile.
        QCOMPARE(s.cIdRegUtilizador, keys.value(who));
        QCOMPARE(s.cUtilizadorGestor, administrator);
    }
};

QTEST_GUILESS_MAIN(LoginCheckTest)
#include "LoginCheckTest.moc"
