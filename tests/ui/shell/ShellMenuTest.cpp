// The session buttons and the menu dispatch on a started main window; the tab set.
#include "ShellFixture.h"
#include "TestBackends.h"
#include "ui/main/MdiTabSet.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/TFAmbienteTrabalho.h"
#include "ui/shell/TFParametrizarAplicacao.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

class ShellMenuTest : public QObject
{
    Q_OBJECT

    TestBackend backend;

    // Collects the tab captions in tab order, so a comparison checks both which windows are open
    // and the order in which they were opened.
    static QStringList tabs(const TFMain &main)
    {
        QStringList out;
        for (int i = 0; i < control<MdiTabSet>(main, "MDITab")->count(); ++i)
            out << control<MdiTabSet>(main, "MDITab")->tabText(i);
        return out;
    }

    // Returns the texts of "JanelaOK" dialogs recorded since the last DialogSeam::clear(); init
    // clears before every test, so the list only grows within one test.
    static QStringList messages() { return DialogSeam::texts(QStringLiteral("JanelaOK")); }

    // A started main window on a group with `installations` installations and the user Ana.
    std::unique_ptr<TFMain> started(int installations)
    {
        ShellFixture db(backend.params);
        const int g = db.group(QStringLiteral("G"));
        for (int i = 0; i < installations; ++i)
            db.installation(QStringLiteral("I%1").arg(i), g);
        // Ana's group link has profile 1, which the users window lists as "serviço" rather than as
        // administrator.
        db.linkGroup(db.user(QStringLiteral("Ana"), QStringLiteral("abcd")), g, 1);
        auto main = startMain(db.settings(ScopeKind::Group, g));
        // A start that does not complete gives null, so each caller's QVERIFY(main) stops the test
        // before anything is dereferenced.
        return waitStarted(*main) ? std::move(main) : nullptr;
    }

private slots:
    void initTestCase()
    {
        DialogSeam::setAnswering(true);
        // The backend is built once for the whole class, and every window started by started()
        // uses its params.
        backend = TestBackends::freshSqlite(QStringLiteral("menu"));
    }
    // Clearing before each test keeps one test's recorded dialog texts out of the next test's
    // assertions.
    void init() { DialogSeam::clear(); }

    // Code 6 needs nothing; then installations come before the login; unknown codes are silent.
    void checksInOrder()
    {
        // With no installations, code 1 is refused for lack of installations before any login is
        // asked for. After login, code 4 adds the same message, giving two in all.
        auto main = started(0);
        QVERIFY(main);
        main->BotaoMenuPressionado(1);
        QCOMPARE(messages(), QStringList{QStringLiteral("Não tem instalações...")});
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
        main->BotaoMenuPressionado(4);
        QCOMPARE(messages().size(), 2);
        QCOMPARE(messages().last(), QStringLiteral("Não tem instalações..."));
        // The login already opened the workspace tab, and code 6 appends the parameters tab after
        // it without needing any installation.
        main->BotaoMenuPressionado(6);
        QCOMPARE(tabs(*main), (QStringList{QStringLiteral("Ambiente de trabalho"),
                                           QStringLiteral("Parametrização da aplicação")}));

        // Assigning destroys the previous window; the new one has two installations and no session
        // yet.
        main = started(2);
        QVERIFY(main);
        main->BotaoMenuPressionado(6);
        QCOMPARE(tabs(*main), QStringList{QStringLiteral("Parametrização da aplicação")});
        // Cleared so that the next comparison sees only the login message produced by code 5.
        DialogSeam::clear();
        main->BotaoMenuPressionado(5);
        QCOMPARE(messages(), QStringList{QStringLiteral("Tem de iniciar sessão...")});
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
        // Code 99 matches nothing: the one message from code 5 stays alone, and the tabs stay at
        // workspace plus parameters.
        main->BotaoMenuPressionado(99);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(control<MdiTabSet>(*main, "MDITab")->count(), 2);
    }

    void loginWorkspaceAndLogout()
    {
        auto main = started(1);
        QVERIFY(main);
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
        QVERIFY(control<QPushButton>(*main, "BtInicioSessao")->isHidden());
        QVERIFY(control<QPushButton>(*main, "BtSairSessao")->isVisible() &&
                control<QPushButton>(*main, "BtAmbienteDeTrabalho")->isVisible());
        QCOMPARE(tabs(*main), QStringList{QStringLiteral("Ambiente de trabalho")});

        // Each press opens another workspace tab instead of reusing the open one: 1 from login
        // plus 2 presses makes 3.
        control<QPushButton>(*main, "BtAmbienteDeTrabalho")->click();
        control<QPushButton>(*main, "BtAmbienteDeTrabalho")->click();
        QCOMPARE(control<MdiTabSet>(*main, "MDITab")->count(), 3);
        auto *workspace =
            qobject_cast<TFAmbienteTrabalho *>(control<MdiTabSet>(*main, "MDITab")->currentWindow());
        QVERIFY(workspace && workspace->isVisible());
        // QAbstractButton::click() also acts on a hidden button, so the hidden parameters button
        // still opens a fourth tab.
        QVERIFY(workspace->BtParAplicacao->isHidden());
        workspace->BtParAplicacao->click();
        QCOMPARE(control<MdiTabSet>(*main, "MDITab")->count(), 4);

        // The tab list names every open tab; a tab's close button closes its window.
        control<MdiTabSet>(*main, "MDITab")->AdvPopupTabMDI->popup({0, 0});
        // The popup holds one action per open tab: 4 here.
        QCOMPARE(control<MdiTabSet>(*main, "MDITab")->AdvPopupTabMDI->actions().size(), 4);
        control<MdiTabSet>(*main, "MDITab")->AdvPopupTabMDI->close();
        // Emitting the tab bar's signal directly acts as pressing tab 0's close button. The window
        // goes away only after event processing, hence the retrying compare.
        control<MdiTabSet>(*main, "MDITab")->tabBar()->tabCloseRequested(0);
        QTRY_COMPARE(control<MdiTabSet>(*main, "MDITab")->count(), 3);

        // Logging out clears the login flag at once, while the tabs close later, so only the tab
        // count is waited for.
        control<QPushButton>(*main, "BtSairSessao")->click();
        QVERIFY(!main->context().cLoginOK);
        QTRY_COMPARE(control<MdiTabSet>(*main, "MDITab")->count(), 0);
        QVERIFY(control<QPushButton>(*main, "BtInicioSessao")->isVisible());
        QVERIFY(control<QPushButton>(*main, "BtSairSessao")->isHidden() &&
                control<QPushButton>(*main, "BtAmbienteDeTrabalho")->isHidden());
    }

    void exitButtonEndsTheProgram()
    {
        auto main = started(1);
        QVERIFY(main);
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
        auto *workspace =
            qobject_cast<TFAmbienteTrabalho *>(control<MdiTabSet>(*main, "MDITab")->currentWindow());
        QVERIFY(workspace);
        // The workspace's exit button hides the main window and closes its database connection.
        workspace->BtSaida->click();
        QVERIFY(!main->isVisible());
        QVERIFY(!main->MSLigacaoBD()->isOpen());
    }

    void parametersWindowKeepsNothing()
    {
        auto main = started(0);
        QVERIFY(main);
        // A second round shows that a reopened parameters window starts empty again, whatever the
        // first round typed.
        for (int round = 0; round < 2; ++round) {
            main->BotaoMenuPressionado(6);
            auto *window =
                qobject_cast<TFParametrizarAplicacao *>(control<MdiTabSet>(*main, "MDITab")->currentWindow());
            QVERIFY(window);
            QVERIFY(control<QLineEdit>(*window, "EdNomeBaseDados")->text().isEmpty());
            QVERIFY(!control<QPushButton>(*window, "BtPainelGravar")->isEnabled());
            // 31 characters are typed but only 20 are kept ("Posto central da red"), and typing
            // anything enables the save button.
            QTest::keyClicks(control<QLineEdit>(*window, "EdNomeBaseDados"),
                             QStringLiteral("Posto central da rede norte 123"));
            QCOMPARE(control<QLineEdit>(*window, "EdNomeBaseDados")->text().size(), 20);
            QVERIFY(control<QPushButton>(*window, "BtPainelGravar")->isEnabled());
            // This button empties the field again.
            control<QPushButton>(*window, "BtNomeBaseDados")->click();
            QVERIFY(control<QLineEdit>(*window, "EdNomeBaseDados")->text().isEmpty());
            // Cancelling closes the window and its tab. The count reaches 0 because no login
            // opened a workspace here.
            control<QPushButton>(*window, "BtPainelCancelar")->click();
            QTRY_COMPARE(control<MdiTabSet>(*main, "MDITab")->count(), 0);
        }
    }
};

QTEST_MAIN(ShellMenuTest)
#include "ShellMenuTest.moc"
