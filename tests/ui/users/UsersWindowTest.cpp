// The user management window on a started main window and real databases: what each user sees,
// the search and the orderings, the editor, and what creation, change and removal leave behind.
#include "ShellFixture.h"
#include "TestBackends.h"
#include "core/db/Query.h"
#include "core/session/SessionContext.h"
#include "core/util/Clock.h"
#include "ui/main/MdiTabSet.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DialogSeam.h"
#include "ui/users/TFParUtilizadores.h"
#include "ui/users/TFParUtilizadoresEditar.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// Runs `act` on the user editor as soon as it is shown modally.
void onEditor(std::function<void(TFParUtilizadoresEditar *)> act)
{
    // Must be called before the button press that opens the editor: the editor runs modally, so
    // that press returns only after the editor has closed.
    onModal<TFParUtilizadoresEditar>(std::move(act));
}

// A negative estado (the default) leaves the editor's profile choice as it was.
void fill(TFParUtilizadoresEditar *editor, const QString &nome, const QString &password, int estado = -1)
{
    control<QLineEdit>(*editor, "EdNomeUtilizador")->setText(nome);
    control<QLineEdit>(*editor, "EdPassword")->setText(password);
    if (estado >= 0)
        editor->setEstado(estado);
}

// Types the text key by key, accented letters included.
void type(QWidget *edit, const QString &text)
{
    // Each character is sent as its own key event carrying the text and no key code, so letters
    // like "ã" reach the edit as typed.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QStringList messages()
{
    return DialogSeam::texts(QStringLiteral("JanelaOK"));
}

} // namespace

// Each test gets fresh rows from init and a fresh main window from open(); cleanup releases the
// window before the fixture.
class UsersWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> db;
    std::unique_ptr<TFMain> main;
    int groupId = 0, installationId = 0;
    // Record ids of the users created in init. In the test group, fora has profile 0 and sete has
    // profile 7.
    int ana = 0, rui = 0, joao = 0, fora = 0, sete = 0;
    // Fixed clock value, so stamps written during a test, such as Ana's login entry date or a new
    // user's entry date, equal this moment.
    const QDateTime moment{QDate(2024, 3, 5), QTime(9, 8, 7)};

    // The main window on the group or on the installation, logged in as `name`, with the users
    // window open.
    TFParUtilizadores *open(bool groupScope, const QString &name, const QString &password)
    {
        // Starts on the group or on its single installation, which decides which links the users
        // window lists.
        main = startMain(db->settings(groupScope ? ScopeKind::Group : ScopeKind::Installation,
                                      groupScope ? groupId : installationId));
        if (!waitStarted(*main) || !login(*main, name, password))
            return nullptr;
        // Menu code 5 opens the users window, which becomes the tab set's current window and is
        // returned.
        main->BotaoMenuPressionado(5);
        return qobject_cast<TFParUtilizadores *>(control<MdiTabSet>(*main, "MDITab")->currentWindow());
    }

    // Reads a column straight from the grid's model, so the result follows the current ordering
    // and search.
    static QStringList column(const TFParUtilizadores *window, int column)
    {
        QStringList out;
        const QAbstractItemModel *model = control<QTableView>(*window, "DBGrid")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, column).data().toString();
        return out;
    }
    // Column 2 holds the user name.
    static QStringList names(const TFParUtilizadores *window) { return column(window, 2); }
    static QString current(const TFParUtilizadores *window)
    {
        // With no current row the index row is -1, which gives an empty string.
        const int row = control<QTableView>(*window, "DBGrid")->currentIndex().row();
        return row < 0 ? QString()
                       : control<QTableView>(*window, "DBGrid")->model()->index(row, 2).data().toString();
    }

    QVariant userValue(const QString &column, int id)
    {
        // The column name is spliced into the SQL text, while the id is bound as a parameter.
        return db->value(QStringLiteral("Select %1 from Utilizadores Where IdRegUtiliz = :PAR_U").arg(column),
                         {{QStringLiteral("PAR_U"), id}});
    }

    int estado(int id)
    {
        // Reads the profile of the user's link to the test group only; links to other groups are
        // not looked at.
        return db
            ->value(QStringLiteral("Select Estado from UtilizGrp Where ApUtiliz = :PAR_U AND ApGrp = :PAR_G"),
                    {{QStringLiteral("PAR_U"), id}, {QStringLiteral("PAR_G"), groupId}})
            .toInt();
    }

private slots:
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("userswin")); }
    void initTestCase() { DialogSeam::setAnswering(true); }

    void init()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        DialogSeam::clear();
        // The clock is set before any window starts, so the login stamps use moment.
        Clock::setNow(moment);
        db = std::make_unique<ShellFixture>(backend.params);
        // Link tables are emptied before the tables they point to.
        for (const char *table :
             {"UtilizGrp", "UtilizInst", "Utilizadores", "GrpInst", "Instalacao", "Grupo"})
            db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        groupId = db->group(QStringLiteral("Norte"));
        installationId = db->installation(QStringLiteral("Armazém"), groupId);
        const int otherGroupId = db->group(QStringLiteral("Sul"));
        ana = db->user(QStringLiteral("Ana"), QStringLiteral("segredo"));
        rui = db->user(QStringLiteral("Rui"), QStringLiteral("abcd"));
        joao = db->user(QStringLiteral("JOÃO"), QStringLiteral("1234"));
        fora = db->user(QStringLiteral("Fora"), QStringLiteral("1234"));
        sete = db->user(QStringLiteral("Sete"), QStringLiteral("1234"));
        // Estranho is linked only to the other group and must never appear in the listings below.
        const int estranho = db->user(QStringLiteral("Estranho"), QStringLiteral("1234"));
        // Profiles in the group: Ana 2 (listed as administrator), Rui and JOÃO 1, Fora 0, and Sete
        // 7, which is none of the listed profiles.
        db->linkGroup(ana, groupId, 2);
        db->linkGroup(rui, groupId, 1);
        db->linkGroup(joao, groupId, 1);
        db->linkGroup(fora, groupId, 0);
        db->linkGroup(sete, groupId, 7);
        db->linkGroup(estranho, otherGroupId, 2);
        // Only Ana and Rui are linked to the installation, so installation scope lists those two.
        db->linkInstallation(ana, installationId, 2);
        db->linkInstallation(rui, installationId, 1);
        // Gives Ana a stored entry date and email; her login later overwrites the date with
        // moment, as columnsOfTheList checks.
        db->exec(QStringLiteral("UPDATE Utilizadores SET DataEntrada = :PAR_D, EMail = 'a@norte.pt' WHERE "
                                "IdRegUtiliz = :PAR_U"),
                 {{QStringLiteral("PAR_D"), QDateTime(QDate(2023, 12, 31), QTime(23, 5, 59))},
                  {QStringLiteral("PAR_U"), ana}});
    }

    void cleanup()
    {
        // The window goes before the fixture, and the clock goes back to real time.
        main.reset();
        Clock::setNow({});
        db.reset();
    }

    // Who sees which rows, in which order, whatever the search.
    void listing_data()
    {
        QTest::addColumn<bool>("groupScope");
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("expected");
        // byName is sorted by name. byId follows creation order, because ids ascend as users are
        // made: Ana, Rui, JOÃO, Fora, Sete.
        const QStringList byName{"Ana", "Fora", "JOÃO", "Rui", "Sete"};
        const QStringList byId{"Ana", "Rui", "JOÃO", "Fora", "Sete"};
        QStringList byNameDown = byName, byIdDown = byId;
        std::reverse(byNameDown.begin(), byNameDown.end());
        std::reverse(byIdDown.begin(), byIdDown.end());
        QTest::newRow("administrator by name") << true << "Ana"
                                               << "" << 0 << 0 << byName;
        QTest::newRow("administrator by name down") << true << "Ana"
                                                    << "" << 0 << 1 << byNameDown;
        QTest::newRow("administrator by id") << true << "Ana"
                                             << "" << 1 << 0 << byId;
        QTest::newRow("administrator by id down") << true << "Ana"
                                                  << "" << 1 << 1 << byIdDown;
        // The search ignores case for accented letters too: "joão" and "ã" both find "JOÃO". "r"
        // matches anywhere in a name, so Fora and Rui.
        QTest::newRow("small accented letters") << true << "Ana"
                                                << "joão" << 0 << 0 << QStringList{"JOÃO"};
        QTest::newRow("one accented letter") << true << "Ana"
                                             << "ã" << 0 << 0 << QStringList{"JOÃO"};
        QTest::newRow("anywhere in the name") << true << "Ana"
                                              << "r" << 0 << 0 << QStringList{"Fora", "Rui"};
        QTest::newRow("installation") << false << "Ana"
                                      << "" << 0 << 0 << QStringList{"Ana", "Rui"};
        // Rui, with profile 1, sees only his own row whatever the ordering. A search can only keep
        // or drop that single row.
        QTest::newRow("guard") << true << "Rui"
                               << "" << 0 << 0 << QStringList{"Rui"};
        QTest::newRow("guard by id down") << true << "Rui"
                                          << "" << 1 << 1 << QStringList{"Rui"};
        QTest::newRow("guard searching another") << true << "Rui"
                                                 << "ana" << 0 << 0 << QStringList{};
        QTest::newRow("guard searching himself") << true << "Rui"
                                                 << "u" << 0 << 0 << QStringList{"Rui"};
        QTest::newRow("guard in the installation") << false << "Rui"
                                                   << "" << 0 << 0 << QStringList{"Rui"};
    }

    void listing()
    {
        QFETCH(bool, groupScope);
        QFETCH(QString, who);
        QFETCH(QString, search);
        QFETCH(int, order);
        QFETCH(int, direction);
        QFETCH(QStringList, expected);
        // Only Ana's password differs; every other user logging in here uses "abcd".
        TFParUtilizadores *window =
            open(groupScope, who,
                 who == QLatin1String("Ana") ? QStringLiteral("segredo") : QStringLiteral("abcd"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Parametrizar utilizadores"));
        const bool administrator = who == QLatin1String("Ana");
        // Insert and remove are offered only to the administrator. Change stays enabled for both,
        // since Rui edits his own row.
        QCOMPARE(control<QPushButton>(*window, "BtInserir")->isEnabled(), administrator);
        QCOMPARE(control<QPushButton>(*window, "BtRemover")->isEnabled(), administrator);
        QVERIFY(control<QPushButton>(*window, "BtAlterar")->isEnabled());
        QCOMPARE(control<QLabel>(*window, "LbGrupo")->isVisible(), groupScope);
        // The installation name is shown in both scopes.
        QCOMPARE(control<QLabel>(*window, "LbInstalacao")->text(), QStringLiteral("Armazém"));
        control<QComboBox>(*window, "CBOrdenacao")->setCurrentIndex(order);
        control<QComboBox>(*window, "CBAscDesc")->setCurrentIndex(direction);
        type(control<QLineEdit>(*window, "EdProcuraUT"), search);
        QCOMPARE(names(window), expected);
        // Emptying the search shows every row again.
        window->EdProcuraUTClickBtn();
        // Without a search: 5 rows for the administrator in group scope, 2 in installation scope,
        // and 1 for Rui.
        QCOMPARE(names(window).size(), administrator ? (groupScope ? 5 : 2) : 1);
    }

    void columnsOfTheList()
    {
        TFParUtilizadores *window = open(true, QStringLiteral("Ana"), QStringLiteral("segredo"));
        QVERIFY(window);
        const QAbstractItemModel *model = control<QTableView>(*window, "DBGrid")->model();
        QStringList headers;
        for (int c = 0; c < model->columnCount(); ++c)
            headers << model->headerData(c, Qt::Horizontal).toString();
        // Column 1 in the default name order Ana, Fora, JOÃO, Rui, Sete. Sete's profile 7 shows as
        // an empty text.
        QCOMPARE(headers, (QStringList{"id.", "perfil", "nome", "registo de entrada", "email"}));
        QCOMPARE(column(window, 1), (QStringList{"admnistrador", "fora serv.", "serviço", "serviço", ""}));
        // Ana's entry was stamped by her login.
        QCOMPARE(column(window, 3).first(), QStringLiteral("05.03.24 09:08"));
        QCOMPARE(column(window, 4).first(), QStringLiteral("a@norte.pt"));
        QCOMPARE(column(window, 0).first(), QString::number(ana));
        // Navigation moves the current row.
        control<QPushButton>(*window, "BtNavUltimo")->click();
        // In name order the last row is Sete and the one before it is Rui. First then next gives
        // Fora.
        QCOMPARE(current(window), QStringLiteral("Sete"));
        control<QPushButton>(*window, "BtNavAnterior")->click();
        QCOMPARE(current(window), QStringLiteral("Rui"));
        control<QPushButton>(*window, "BtNavInicio")->click();
        control<QPushButton>(*window, "BtNavSeguinte")->click();
        QCOMPARE(current(window), QStringLiteral("Fora"));
        // The refresh shows what another workstation wrote.
        db->exec(
            QStringLiteral("UPDATE Utilizadores SET NomeUtilizador = 'Zulmira' WHERE IdRegUtiliz = :PAR_U"),
            {{QStringLiteral("PAR_U"), sete}});
        // "Zulmira" sorts after every other name, so the refreshed list ends with it.
        control<QPushButton>(*window, "BtRefrescar")->click();
        QCOMPARE(names(window).last(), QStringLiteral("Zulmira"));
    }

    // The editor's messages in order; the dialog stays open until the checks pass.
    void creationChecksThenSaves()
    {
        TFParUtilizadores *window = open(true, QStringLiteral("Ana"), QStringLiteral("segredo"));
        QVERIFY(window);
        bool stayedOpen = false;
        // The first three attempts each fail one check, in the order name, password, length, and
        // the editor stays open through all of them.
        onEditor([&](TFParUtilizadoresEditar *editor) {
            QCOMPARE(editor->windowTitle(), QStringLiteral("gestão de utilizadores"));
            QVERIFY(control<QGroupBox>(*editor, "RGEstado")->isEnabled());
            QCOMPARE(editor->estado(), 1);
            QCOMPARE(control<QLineEdit>(*editor, "EdPassword")->echoMode(), QLineEdit::Password);
            // A name of two spaces counts as empty; "abc" has 3 characters, under the minimum of
            // 4.
            for (const auto &[nome, password] : {std::pair{"  ", "abcd"}, {"Bia", ""}, {"Bia", "abc"}}) {
                fill(editor, QLatin1String(nome), QLatin1String(password));
                control<QPushButton>(*editor, "BtGravar")->click();
            }
            stayedOpen = editor->isVisible();
            // The name keeps its leading space when saved, and four spaces pass the 4-character
            // minimum, so the length is counted without trimming.
            fill(editor, QStringLiteral(" Bia"), QStringLiteral("    "), 2);
            control<QPushButton>(*editor, "BtGravar")->click();
        });
        control<QPushButton>(*window, "BtInserir")->click();
        QVERIFY(stayedOpen);
        QCOMPARE(messages(), (QStringList{"Introduza o nome...", "Introduza a palavra chave...",
                                          "Palavra passe inferior a 4 digitos..."}));
        // After saving, the new user becomes the current row, and currentUserId matches the
        // query's id column.
        QCOMPARE(current(window), QStringLiteral(" Bia"));
        QCOMPARE(
            window->currentUserId(),
            control<Query>(*window, "MSQueryUtilizadores")->value(QStringLiteral("IdRegUtiliz")).toInt());
        QCOMPARE(userValue(QStringLiteral("Password"), window->currentUserId()).toString(),
                 QStringLiteral("    "));
        QCOMPARE(estado(window->currentUserId()), 2);
        // The new user's entry date is the fixed clock's moment.
        QCOMPARE(userValue(QStringLiteral("DataEntrada"), window->currentUserId()).toDateTime(), moment);
    }

    // A search that excludes the new name: the user is written, the list does not show him and
    // stays where it was.
    void creationHiddenBySearch()
    {
        TFParUtilizadores *window = open(true, QStringLiteral("Ana"), QStringLiteral("segredo"));
        QVERIFY(window);
        // "r" leaves Fora and Rui, and the last of those is Rui.
        type(control<QLineEdit>(*window, "EdProcuraUT"), QStringLiteral("r"));
        control<QPushButton>(*window, "BtNavUltimo")->click();
        // Enter saves, as in the other editors.
        onEditor([](TFParUtilizadoresEditar *editor) {
            fill(editor, QStringLiteral("Bia"), QStringLiteral("abcd"));
            // Return in the email field saves, just as BtGravar does.
            QTest::keyClick(control<QLineEdit>(*editor, "EdEmail"), Qt::Key_Return);
        });
        control<QPushButton>(*window, "BtInserir")->click();
        // The list keeps its search and its current row. Bia is still written, with the default
        // profile 1, as the count query checks.
        QCOMPARE(names(window), (QStringList{"Fora", "Rui"}));
        QCOMPARE(current(window), QStringLiteral("Rui"));
        QCOMPARE(
            db->value(QStringLiteral("Select Count(*) from Utilizadores u, UtilizGrp g Where "
                                     "u.IdRegUtiliz = g.ApUtiliz AND NomeUtilizador = 'Bia' AND Estado = 1"))
                .toInt(),
            1);
    }

    void changeByAdministrator()
    {
        TFParUtilizadores *window = open(true, QStringLiteral("Ana"), QStringLiteral("segredo"));
        QVERIFY(window);
        control<QPushButton>(*window, "BtNavUltimo")
            ->click(); // Sete, whose link is outside the three profiles
        onEditor([](TFParUtilizadoresEditar *editor) {
            // A stored profile outside the editor's choices shows as no choice, -1.
            QCOMPARE(editor->estado(), -1);
            control<QPushButton>(*editor, "BtCancelar")->click();
        });
        control<QPushButton>(*window, "BtAlterar")->click();
        control<QPushButton>(*window, "BtNavAnterior")->click(); // Rui
        onEditor([](TFParUtilizadoresEditar *editor) {
            QCOMPARE(control<QLineEdit>(*editor, "EdNomeUtilizador")->text(), QStringLiteral("Rui"));
            // The password field is filled with Rui's stored "abcd", 4 characters long.
            QCOMPARE(control<QLineEdit>(*editor, "EdPassword")->text().size(), 4);
            QCOMPARE(editor->estado(), 1);
            control<QLineEdit>(*editor, "EdEmail")->setText(QStringLiteral("rui@norte.pt"));
            control<QLineEdit>(*editor, "EdNomeUtilizador")->setText(QStringLiteral("Abel"));
            editor->setEstado(0);
            control<QPushButton>(*editor, "BtGravar")->click();
        });
        control<QPushButton>(*window, "BtAlterar")->click();
        QCOMPARE(current(window), QStringLiteral("Abel")); // the list follows the row to its new place
        // "Abel" sorts before "Ana", so the renamed row is now first.
        QCOMPARE(names(window).first(), QStringLiteral("Abel"));
        QCOMPARE(estado(rui), 0);
        QCOMPARE(userValue(QStringLiteral("EMail"), rui).toString(), QStringLiteral("rui@norte.pt"));
        // Cancelling writes nothing.
        onEditor([](TFParUtilizadoresEditar *editor) {
            control<QLineEdit>(*editor, "EdNomeUtilizador")->setText(QStringLiteral("Nada"));
            control<QPushButton>(*editor, "BtCancelar")->click();
        });
        control<QPushButton>(*window, "BtAlterar")->click();
        QCOMPARE(userValue(QStringLiteral("NomeUtilizador"), rui).toString(), QStringLiteral("Abel"));
    }

    // A guard edits his own row: the profile shows, disabled, and stays what it was.
    void changeByGuardKeepsProfile()
    {
        TFParUtilizadores *window = open(true, QStringLiteral("Rui"), QStringLiteral("abcd"));
        QVERIFY(window);
        onEditor([](TFParUtilizadoresEditar *editor) {
            QVERIFY(!control<QGroupBox>(*editor, "RGEstado")->isEnabled());
            QCOMPARE(editor->estado(), 1);
            editor->setEstado(2); // what the disabled choice cannot do, the store refuses as well
            control<QLineEdit>(*editor, "EdPassword")->setText(QStringLiteral("nova"));
            control<QPushButton>(*editor, "BtGravar")->click();
        });
        // Waits until the window is on screen, so the grid's visualRect and the mouse events use
        // real geometry.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint row = control<QTableView>(*window, "DBGrid")
                               ->visualRect(control<QTableView>(*window, "DBGrid")->model()->index(0, 2))
                               .center();
        // Row 0 is Rui's only row. Double-clicking it opens the editor, as BtAlterar does.
        QTest::mouseClick(control<QTableView>(*window, "DBGrid")->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(control<QTableView>(*window, "DBGrid")->viewport(), Qt::LeftButton, {}, row);
        QCOMPARE(userValue(QStringLiteral("Password"), rui).toString(), QStringLiteral("nova"));
        // The password change was saved, but the link keeps profile 1.
        QCOMPARE(estado(rui), 1);
    }

    // The buttons a guard cannot press, pressed anyway, and a change from a stale list: the
    // store refuses where it writes, and nothing changes.
    void refusedWhereWritten_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("guard inserts") << "Rui"
                                       << "BtInserir"
                                       << "Não tem permissão para esta operação...";
        QTest::newRow("guard removes") << "Rui"
                                       << "BtRemover"
                                       << "Não tem permissão para esta operação...";
        QTest::newRow("stale row") << "Ana"
                                   << "BtAlterar"
                                   << "Utilizador não encontrado...";
    }

    void refusedWhereWritten()
    {
        QFETCH(QString, who);
        QFETCH(QString, button);
        QFETCH(QString, message);
        TFParUtilizadores *window =
            open(true, who, who == QLatin1String("Ana") ? QStringLiteral("segredo") : QStringLiteral("abcd"));
        QVERIFY(window);
        // For Rui the last row is his own; for Ana it is Sete.
        control<QPushButton>(*window, "BtNavUltimo")->click();
        // Another workstation removes the last listed user from the group meanwhile.
        db->exec(QStringLiteral("DELETE FROM UtilizGrp WHERE ApUtiliz = :PAR_U"),
                 {{QStringLiteral("PAR_U"), sete}});
        // The counts are taken after Sete's link is gone, so only the refused action is measured.
        // That removal also makes Ana's change point at a row the store no longer links.
        const auto count = [this](const char *table) {
            return db->value(QStringLiteral("Select Count(*) from %1").arg(QLatin1String(table))).toInt();
        };
        const int users = count("Utilizadores"), links = count("UtilizGrp");
        // Removal first asks for confirmation; queueing Yes lets it reach the store, where it is
        // refused.
        if (button == QLatin1String("BtRemover"))
            DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        else
            onEditor([](TFParUtilizadoresEditar *editor) {
                fill(editor, QStringLiteral("Forjado"), QStringLiteral("abcd"), 2);
                control<QPushButton>(*editor, "BtGravar")->click();
                // The refused save keeps the editor open with what was typed, to retry or cancel.
                QVERIFY(editor->isVisible());
                QCOMPARE(editor->user().nome, QStringLiteral("Forjado"));
                control<QPushButton>(*editor, "BtCancelar")->click();
            });
        // Emitting clicked reaches buttons that are disabled for Rui, whereas click() does nothing
        // on a disabled button.
        emit control<QPushButton>(*window, qPrintable(button))->clicked();
        // Refusals are reported as one "ErrorDisplay" text, not as a "JanelaOK" message.
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")), QStringList{message});
        QCOMPARE(count("Utilizadores"), users);
        QCOMPARE(count("UtilizGrp"), links);
        // Rui's profile and Sete's name show that neither the forged save nor the stale change
        // wrote anything.
        QCOMPARE(estado(rui), 1);
        QCOMPARE(userValue(QStringLiteral("NomeUtilizador"), sete).toString(), QStringLiteral("Sete"));
    }

    void emptyListRefusesChangeAndRemoval()
    {
        TFParUtilizadores *window = open(true, QStringLiteral("Ana"), QStringLiteral("segredo"));
        QVERIFY(window);
        // "xyz" matches no name, so the list is empty.
        type(control<QLineEdit>(*window, "EdProcuraUT"), QStringLiteral("xyz"));
        QVERIFY(names(window).isEmpty());
        control<QPushButton>(*window, "BtAlterar")->click();
        control<QPushButton>(*window, "BtRemover")->click();
        // Change and removal are each refused with their own message, in the order they were
        // pressed.
        QCOMPARE(messages(),
                 (QStringList{"Não tem registos para alterar...", "Não tem registos para remover..."}));
    }

    // An administrator removes his own link: his row goes from the list, his session goes on.
    void administratorRemovesOwnLink()
    {
        // Installation scope; Ana sorts first and is the current row.
        TFParUtilizadores *window = open(false, QStringLiteral("Ana"), QStringLiteral("segredo"));
        QVERIFY(window);
        QCOMPARE(current(window), QStringLiteral("Ana"));
        DialogSeam::clear();
        // The confirmation text names the installation, because this window is on installation
        // scope.
        control<QPushButton>(*window, "BtRemover")->click(); // "Não": nothing goes
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaSimNao")),
                 QStringList{QStringLiteral(
                     "Remover o utilizador Ana desta instalação? Continua noutros grupos ou instalações.")});
        QCOMPARE(names(window).size(), 2);
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        control<QPushButton>(*window, "BtRemover")->click();
        QCOMPARE(names(window), QStringList{"Rui"});
        // Removing her own link does not end Ana's session or change the logged-in user.
        QVERIFY(main->context().cLoginOK);
        QCOMPARE(main->context().cIdRegUtilizador, ana);
        QVERIFY(userValue(QStringLiteral("NomeUtilizador"), ana).isValid()); // still in the group
        main->BotaoMenuPressionado(5);
        auto *again = qobject_cast<TFParUtilizadores *>(control<MdiTabSet>(*main, "MDITab")->currentWindow());
        // Code 5 opens a new window, and its listing also leaves Ana out.
        QVERIFY(again && again != window);
        QCOMPARE(names(again), QStringList{"Rui"});
    }

    // The login lists and accepts what the window wrote, at its next opening.
    void loginSeesTheChanges()
    {
        TFParUtilizadores *window = open(true, QStringLiteral("Ana"), QStringLiteral("segredo"));
        QVERIFY(window);
        onEditor([](TFParUtilizadoresEditar *editor) {
            // Profile 1, so Bia logs in without manager rights.
            fill(editor, QStringLiteral("Bia"), QStringLiteral("bia1"), 1);
            control<QPushButton>(*editor, "BtGravar")->click();
        });
        control<QPushButton>(*window, "BtInserir")->click();
        // locate moves the query's current row to Rui, which makes him the target of the removal.
        QVERIFY(control<Query>(*window, "MSQueryUtilizadores")
                    ->locate(QStringLiteral("NomeUtilizador"), QStringLiteral("Rui")));
        DialogSeam::clear();
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        control<QPushButton>(*window, "BtRemover")->click();
        // In group scope the confirmation says "deste grupo".
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaSimNao")),
                 QStringList{QStringLiteral(
                     "Remover o utilizador Rui deste grupo? Continua noutros grupos ou instalações.")});
        control<QPushButton>(*main, "BtSairSessao")->click();
        // The login accepts "BIA1" for the stored "bia1", so the password comparison ignores case.
        QVERIFY(login(*main, QStringLiteral("Bia"), QStringLiteral("BIA1")));
        QVERIFY(!main->context().cUtilizadorGestor);
        control<QPushButton>(*main, "BtSairSessao")->click();
        // Rui's only group link was removed, so his login is refused.
        QVERIFY(!login(*main, QStringLiteral("Rui"), QStringLiteral("abcd")));
    }
};

QTEST_MAIN(UsersWindowTest)
#include "UsersWindowTest.moc"
