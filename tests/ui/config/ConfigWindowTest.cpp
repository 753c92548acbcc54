// The round configuration window as a user drives it, on a started main window, on every backend.
#include "ConfigFixture.h"
#include "ShellFixture.h"
#include "TestBackends.h"
#include "ui/common/SearchEdit.h"
#include "ui/config/EditDialog.h"
#include "ui/config/FlagRadioGroup.h"
#include "ui/config/PositionSpinBox.h"
#include "ui/config/TFParametrizNomeRd.h"
#include "ui/config/TFParametrizRdAvisos.h"
#include "ui/config/TFParametrizRdPnt.h"
#include "ui/config/TFParametrizRondas.h"
#include "ui/config/TFPosPnt.h"
#include "ui/main/MdiTabSet.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DialogSeam.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace
{

// Reads every row of one column through the model's display role, so a comparison sees the text
// the grid shows (for example "LIGADO" rather than a stored flag); a model with no rows gives an
// empty list.
QStringList column(const QTableView *grid, int col)
{
    QStringList out;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        out << grid->model()->index(row, col).data().toString();
    return out;
}

// Reads the cell of the grid's current row; with no current index the row is -1, the index is
// invalid and the result is an empty string.
QString current(const QTableView *grid, int col)
{
    return grid->model()->index(grid->currentIndex().row(), col).data().toString();
}

// Only the row matters, because current() and the window's buttons work from the current index's
// row, so column 0 is enough.
void select(QTableView *grid, int row)
{
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

// Texts of the OK message boxes recorded by DialogSeam since its last clear(); the tests clear
// first so that they compare only the step under test.
QStringList messages()
{
    return DialogSeam::texts(QStringLiteral("JanelaOK"));
}

// Texts of the yes/no questions DialogSeam recorded, compared the same way as messages().
QStringList questions()
{
    return DialogSeam::texts(QStringLiteral("JanelaSimNao"));
}

} // namespace

// Each private slot runs once for every backend row given by initTestCase_data. A case builds a
// fresh ShellFixture, drives the window through its buttons and modal dialogs, and checks both the
// grids and the database tables.
class ConfigWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> db;
    // Built on db's connection, so it has to go before db; start() and cleanup() both reset it
    // after main and before db.
    std::unique_ptr<ConfigFixture> rows;
    // Reset first wherever the fixtures are torn down, so no open window is left reading from a
    // connection that is going away.
    std::unique_ptr<TFMain> main;
    // Ids from start(): index 0 is "Armazém Central" and index 1 is "Loja Baixa", matching the
    // combo items 0 and 1 that openWindow selects.
    QList<int> installations;

    // A main window on a group of two installations, logged in, the first installation selected.
    void start()
    {
        // The backend comes from the global data row, which is why every case runs against each
        // backend in turn.
        QFETCH_GLOBAL(TestBackend, backend);
        // The old window and the row fixture are dropped before db is replaced, because both of
        // them use the old connection.
        main.reset();
        rows.reset();
        db = std::make_unique<ShellFixture>(backend.params);
        rows = std::make_unique<ConfigFixture>(db->connection);
        // Both installations belong to this group, so the top bar of a group-scoped window shows
        // "Zona Norte" above the installation.
        const int g = db->group(QStringLiteral("Zona Norte"));
        installations = {db->installation(QStringLiteral("Armazém Central"), g),
                         db->installation(QStringLiteral("Loja Baixa"), g)};
        db->linkGroup(db->user(QStringLiteral("Ana"), QStringLiteral("abcd")), g, 1);
        // Group scope is what makes LbGrupo visible; installationScope() starts in the other scope
        // to check that the label is hidden.
        main = startMain(db->settings(ScopeKind::Group, g));
        // A failed QVERIFY here only returns from start(). The cases still check openWindow's
        // result before they use the window.
        QVERIFY(waitStarted(*main));
        QVERIFY(login(*main, QStringLiteral("Ana"), QStringLiteral("abcd")));
    }

    TFParametrizRondas *openWindow(int item = 0)
    {
        // The installation is chosen before the window opens, because the window keeps whichever
        // installation was selected when it opened.
        control<QComboBox>(*main, "CBInstalacao")->setCurrentIndex(item);
        // The window opened this way becomes the MDI tab set's current window, which is then read
        // back.
        main->BotaoMenuPressionado(4);
        // qobject_cast gives null when the current window is some other kind, and the cases guard
        // against that with QVERIFY.
        return qobject_cast<TFParametrizRondas *>(control<MdiTabSet>(*main, "MDITab")->currentWindow());
    }

    // Counts rows through the row fixture, so the cases can check the tables directly rather than
    // the grids.
    int count(const QString &sql) { return rows->count(sql); }

private slots:
    // Each data row added here repeats the whole class on one backend.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("configwindow")); }
    // Set once for the whole run. A question with no Yes queued is answered in the way that
    // removes nothing, which the "Não" steps below depend on.
    void initTestCase() { DialogSeam::setAnswering(true); }
    // Each case starts with no recorded texts and no queued answers.
    void init() { DialogSeam::clear(); }
    // Tears down in the reverse of creation order: the window, then the row fixture, then the
    // database fixture with its connection.
    void cleanup()
    {
        main.reset();
        rows.reset();
        db.reset();
    }

    // Each window keeps the installation selected at its opening; a new installation gets its 30
    // states once.
    void windowsAndStates()
    {
        // Each new installation starts with 30 states. Every one reads "Reserva" with both flags
        // off, as the column checks below show.
        start();
        TFParametrizRondas *first = openWindow(0);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Parametrização rondas"));
        QCOMPARE(first->installationId(), installations[0]);
        QVERIFY(control<QLabel>(*first, "LbGrupo")->isVisible());
        QCOMPARE(control<QLabel>(*first, "LbGrupo")->text(), QStringLiteral("Zona Norte"));
        QCOMPARE(control<QLabel>(*first, "LbInstalacao")->text(), QStringLiteral("Armazém Central"));
        // The window opens on the first page.
        QCOMPARE(control<QTabWidget>(*first, "Pagina")->currentIndex(), 0);
        QCOMPARE(control<QTabWidget>(*first, "Pagina")->tabText(2), QStringLiteral("Definição de rotas"));
        QCOMPARE(control<QTableView>(*first, "DBGridEst")->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("email de aviso"));
        QCOMPARE(column(control<QTableView>(*first, "DBGridEst"), 2),
                 QStringList(30, QStringLiteral("Reserva")));
        QCOMPARE(column(control<QTableView>(*first, "DBGridEst"), 1),
                 QStringList(30, QStringLiteral("DESLIGADO")));
        QCOMPARE(column(control<QTableView>(*first, "DBGridEst"), 3),
                 QStringList(30, QStringLiteral("DESLIGADO")));

        // Navigation stops at either end; refreshing keeps the row; a list not loaded yet stays so.
        const QList<QPair<const char *, int>> moves{
            {"BtAnteriorEst", 0},  {"BtSeguinteEst", 1},   {"BtUltimoEst", 29},    {"BtSeguinteEst", 29},
            {"BtAnteriorEst", 28}, {"BtRefrescarEst", 28}, {"BtPrimeiroRegEst", 0}};
        // Trace: from row 0, "Anterior" stays at 0 and "Seguinte" goes to 1. "Último" goes to 29,
        // and "Seguinte" there stays at 29. "Anterior" goes to 28, "Refrescar" keeps 28, and
        // "Primeiro" returns to 0.
        for (const auto &[button, row] : moves) {
            control<QPushButton>(*first, button)->click();
            QCOMPARE(control<QTableView>(*first, "DBGridEst")->currentIndex().row(), row);
        }
        // The points page has not been shown yet, so its grid was never loaded, and moving to the
        // last row leaves it empty.
        control<QPushButton>(*first, "BtUltimoPR")->click();
        QCOMPARE(control<QTableView>(*first, "DBGridPR")->model()->rowCount(), 0);

        // Opening with the other installation selected gives a second window instead of reusing
        // the first one.
        TFParametrizRondas *second = openWindow(1);
        QVERIFY(second && second != first);
        QCOMPARE(second->installationId(), installations[1]);
        QCOMPARE(first->installationId(), installations[0]);
        // The first window's dialogs name its own installation, not the one selected now.
        onModal<TFParametrizRdAvisos>([](TFParametrizRdAvisos *dialog) {
            QCOMPARE(control<QLabel>(*dialog, "LbInstalacao")->text(), QStringLiteral("Armazém Central"));
            control<QPushButton>(*dialog, "BtCancelar")->click();
        });
        control<QPushButton>(*first, "BtAlterarEst")->click();
        // Opening the first installation again must not add states. Trace: 30 states for each of
        // the two installations gives the 60 counted.
        QVERIFY(openWindow(0));
        QCOMPARE(count(QStringLiteral("Select Count(*) from RondasEstado")), 60);

        // Closing frees the window.
        QPointer<TFParametrizRondas> closing(second);
        control<QPushButton>(*second, "BtPainelCancelar")->click();
        QTRY_VERIFY(closing.isNull());
    }

    // In an installation's own scope the top bar names the installation alone.
    void installationScope()
    {
        // Builds its own fixture, with no group and no row fixture. The installation is standalone
        // and the settings use installation scope.
        QFETCH_GLOBAL(TestBackend, backend);
        db = std::make_unique<ShellFixture>(backend.params);
        const int inst = db->installation(QStringLiteral("Posto Isolado"));
        db->linkInstallation(db->user(QStringLiteral("Rui"), QStringLiteral("efgh")), inst, 1);
        main = startMain(db->settings(ScopeKind::Installation, inst));
        QVERIFY(waitStarted(*main));
        QVERIFY(login(*main, QStringLiteral("Rui"), QStringLiteral("efgh")));
        TFParametrizRondas *window = openWindow(0);
        QVERIFY(window);
        // With no group in this scope, the group label stays hidden.
        QVERIFY(control<QLabel>(*window, "LbGrupo")->isHidden());
        QCOMPARE(control<QLabel>(*window, "LbInstalacao")->text(), QStringLiteral("Posto Isolado"));
        QCOMPARE(window->installationId(), inst);
    }

    // The warning dialog's checks in order; only "Gravar" that passes them writes.
    void stateChange_data()
    {
        // refused holds the single message expected; an empty value means the save must go through
        // and write.
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("envio");
        QTest::addColumn<QString>("refused");
        // A text of blanks is refused before the e-mail fields are even checked.
        QTest::newRow("blank text") << "  "
                                    << "a@b.pt" << 1 << "Introduza o aviso...";
        // With e-mail sending on, an address made only of blanks (here a space and a tab) is
        // refused.
        QTest::newRow("e-mail on, no address") << "Porta aberta"
                                               << " \t" << 1 << "Introduza email...";
        // With sending off, an empty address is accepted. The blanks around the text are stored as
        // typed, because stored[4] is compared with aviso itself.
        QTest::newRow("e-mail off, no address") << " Porta aberta "
                                                << "" << 0 << "";
        QTest::newRow("e-mail on with address") << "Vidro partido"
                                                << "seg@empresa.pt" << 1 << "";
    }
    // Works on the fifth state. The dialog switches the state on and sets sending from envio, so
    // the grid flags show whether the save was made.
    void stateChange()
    {
        QFETCH(QString, aviso);
        QFETCH(QString, email);
        QFETCH(int, envio);
        QFETCH(QString, refused);
        start();
        TFParametrizRondas *window = openWindow(0);
        QVERIFY(window);
        select(control<QTableView>(*window, "DBGridEst"), 4);
        onModal<TFParametrizRdAvisos>([&](TFParametrizRdAvisos *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Parametrizar avisos"));
            QCOMPARE(control<QLabel>(*dialog, "LbInstalacao")->text(), QStringLiteral("Armazém Central"));
            QCOMPARE(control<QLineEdit>(*dialog, "EdAviso")->text(), QStringLiteral("Reserva"));
            control<QLineEdit>(*dialog, "EdAviso")->setText(aviso);
            control<QLineEdit>(*dialog, "EdEmailAviso")->setText(email);
            control<FlagRadioGroup>(*dialog, "RGActivo")->setItemIndex(1);
            control<FlagRadioGroup>(*dialog, "RGEnvioEMail")->setItemIndex(envio);
            control<QPushButton>(*dialog, "BtGravar")->click();
            // A refused save leaves the dialog open, so it has to be closed for the click on
            // BtAlterarEst to return.
            if (dialog->isVisible())
                dialog->close(); // the close box: nothing is written
        });
        control<QPushButton>(*window, "BtAlterarEst")->click();
        // The list must hold exactly the refusal text, or nothing at all when the save is
        // accepted.
        QCOMPARE(messages(), refused.isEmpty() ? QStringList() : QStringList{refused});
        // Ordered by id, so index 4 matches the fifth row that was selected in the grid.
        const QStringList stored = rows->column(
            QStringLiteral(
                "Select Avisos from RondasEstado Where ApIdInstalacao = :PAR_I Order By IdRegRdEst"),
            {{QStringLiteral("PAR_I"), installations[0]}});
        // A refused save leaves the default text "Reserva" in the table.
        QCOMPARE(stored[4], refused.isEmpty() ? aviso : QStringLiteral("Reserva"));
        // The grid is read again after the save and shows what is stored.
        QCOMPARE(current(control<QTableView>(*window, "DBGridEst"), 2), stored[4]);
        QCOMPARE(current(control<QTableView>(*window, "DBGridEst"), 1),
                 refused.isEmpty() ? QStringLiteral("LIGADO") : QStringLiteral("DESLIGADO"));
        // The sending column reads LIGADO only when the save was accepted and envio was 1.
        QCOMPARE(current(control<QTableView>(*window, "DBGridEst"), 3),
                 refused.isEmpty() && envio ? QStringLiteral("LIGADO") : QStringLiteral("DESLIGADO"));
    }

    // Another copy removed the row while its dialog was open: "Gravar" says so, closes the dialog,
    // and the list is read again without the row; nothing is written.
    void changeOfRowRemovedElsewhere()
    {
        start();
        const int inst = installations[0];
        // Two points and two rounds are made, so after each removal one row is left to show that
        // the list was read again.
        const int cave = rows->point(inst, QStringLiteral("Cave"));
        rows->point(inst, QStringLiteral("Portão"));
        const int noite = rows->round(inst, QStringLiteral("Noite"));
        rows->round(inst, QStringLiteral("Tarde"));
        const int entry = rows->entry(inst, noite, cave, 4);
        TFParametrizRondas *window = openWindow(0);
        QVERIFY(window);
        // Binds the installation id to :PAR_I for the table checks in this case.
        const QVariantMap key{{QStringLiteral("PAR_I"), inst}};
        const QString gone =
            QStringLiteral("O registo já não existe: foi apagado noutro posto. Nada foi gravado e a "
                           "lista foi actualizada...");
        // Runs `open`, which opens an edit dialog; the row goes meanwhile, then "Gravar". True when
        // the dialog closed itself.
        auto saveAfterRemoval = [&](const QString &removal, int removed, const std::function<void()> &open) {
            bool closed = false;
            // Registered before open(), because open() does not return until the dialog is closed.
            onModalWidget([&](QWidget *widget) {
                auto *dialog = qobject_cast<EditDialog *>(widget);
                if (!dialog)
                    return false;
                rows->exec(removal, {{QStringLiteral("PAR_K"), removed}});
                control<QPushButton>(*dialog, "BtGravar")->click();
                closed = !dialog->isVisible();
                if (!closed)
                    dialog->close();
                return true;
            });
            open();
            return closed;
        };

        // A state.
        select(control<QTableView>(*window, "DBGridEst"), 2);
        // Read in the same id order as the grid, so index 2 is the state selected just above.
        const int thirdState =
            rows->column(QStringLiteral("Select IdRegRdEst from RondasEstado Where ApIdInstalacao = :PAR_I "
                                        "Order By IdRegRdEst"),
                         key)[2]
                .toInt();
        // Cleared so the error list below holds only this save's message.
        DialogSeam::clear();
        QVERIFY(saveAfterRemoval(QStringLiteral("Delete from RondasEstado Where IdRegRdEst = :PAR_K"),
                                 thirdState,
                                 [&] { control<QPushButton>(*window, "BtAlterarEst")->click(); }));
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")), QStringList{gone});
        // Trace: 30 states minus the one deleted meanwhile gives 29 rows once the list is read
        // again.
        QCOMPARE(control<QTableView>(*window, "DBGridEst")->model()->rowCount(), 29);

        // A route entry's position, on the route of the first round.
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(2);
        // The first round listed is "Noite", and its route holds only the "Cave" entry made before
        // the window opened.
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 1), QStringList{"Cave"});
        DialogSeam::clear();
        QTableView *route = control<QTableView>(*window, "DBAdvGrid2");
        QVERIFY(saveAfterRemoval(
            QStringLiteral("Delete from RondaPntValid Where IdRegRdPVal = :PAR_K"), entry, [&] {
                // Clicking the cell in column 2 of the first route row opens its position dialog.
                QTest::mouseClick(route->viewport(), Qt::LeftButton, {},
                                  route->visualRect(route->model()->index(0, 2)).center());
            }));
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")), QStringList{gone});
        // The route is read again without the deleted entry and is now empty.
        QCOMPARE(route->model()->rowCount(), 0);

        // A round.
        DialogSeam::clear();
        // Deleting "Noite" while its dialog is open leaves only "Tarde" in the rounds grid.
        QVERIFY(saveAfterRemoval(QStringLiteral("Delete from RondaNome Where IdRegRdNome = :PAR_K"), noite,
                                 [&] { control<QPushButton>(*window, "BtAlterarRId")->click(); }));
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")), QStringList{gone});
        QCOMPARE(column(control<QTableView>(*window, "DBGridAreas"), 0), QStringList{"Tarde"});

        // A point.
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(1);
        // "Cave" sorts before "Portão", so row 0 is the point that gets deleted.
        select(control<QTableView>(*window, "DBGridPR"), 0);
        DialogSeam::clear();
        QVERIFY(saveAfterRemoval(QStringLiteral("Delete from RondasPonto Where IdReRdPnt = :PAR_K"), cave,
                                 [&] { control<QPushButton>(*window, "BtAlterarPR")->click(); }));
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")), QStringList{gone});
        QCOMPARE(column(control<QTableView>(*window, "DBGridPR"), 2), QStringList{"Portão"});

        // Nothing was written by any of the four saves: the installation still holds the surviving
        // round and point, with their names unchanged.
        QCOMPARE(
            rows->column(QStringLiteral("Select NomeId from RondaNome Where ApIdInstalacao = :PAR_I"), key),
            QStringList{"Tarde"});
        QCOMPARE(rows->column(
                     QStringLiteral("Select DescLocal from RondasPonto Where ApIdInstalacao = :PAR_I"), key),
                 QStringList{"Portão"});
        // The cases that follow count the rounds and points of the whole database.
        for (const char *table : {"RondaNome", "RondasPonto"})
            rows->exec(
                QStringLiteral("Delete from %1 Where ApIdInstalacao = :PAR_I").arg(QLatin1String(table)),
                key);
    }

    // Create, change (the point stays selected), remove with its readings and route entries.
    void points()
    {
        // "Portão" gets one route entry and one reading for each of the two rounds. That gives the
        // 2 and 2 in the removal question.
        start();
        const int inst = installations[0];
        const int gate = rows->point(inst, QStringLiteral("Portão"));
        const int roundA = rows->round(inst, QStringLiteral("Noite"));
        const int roundB = rows->round(inst, QStringLiteral("Dia"));
        for (const QString &name :
             {QStringLiteral("Cave"), QStringLiteral("Escada"), QStringLiteral("Garagem")})
            rows->point(inst, name);
        for (int r : {roundA, roundB}) {
            rows->entry(inst, r, gate);
            rows->reading(inst, gate, r);
        }
        // A reading in the other installation brings the total to 3. Only "Portão"'s two readings
        // may go, leaving 1.
        const int otherPoint = rows->point(installations[1], QStringLiteral("Alheio"));
        rows->reading(installations[1], otherPoint, 0);

        TFParametrizRondas *window = openWindow(0);
        QVERIFY(window);
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(1);
        // The grid sorts by description, so "Portão", made first, is listed last.
        QCOMPARE(column(control<QTableView>(*window, "DBGridPR"), 2),
                 (QStringList{"Cave", "Escada", "Garagem", "Portão"}));

        // A blank description is refused and the dialog stays open; blanks around text are kept.
        onModal<TFParametrizRdPnt>([](TFParametrizRdPnt *dialog) {
            QCOMPARE(control<FlagRadioGroup>(*dialog, "RGActivo")->itemIndex(), 1);
            control<QLineEdit>(*dialog, "EdDescLocal")->setText(QStringLiteral("   "));
            control<QPushButton>(*dialog, "BtGravar")->click();
            QVERIFY(dialog->isVisible());
            control<QLineEdit>(*dialog, "EdDescLocal")->setText(QStringLiteral("  Bar  "));
            control<QPushButton>(*dialog, "BtGravar")->click();
        });
        control<QPushButton>(*window, "BtInserirPR")->click();
        QCOMPARE(messages(), QStringList{QStringLiteral("Introduza a descrição do ponto de ronda...")});
        QCOMPARE(column(control<QTableView>(*window, "DBGridPR"), 2),
                 (QStringList{"  Bar  ", "Cave", "Escada", "Garagem", "Portão"}));

        // "Cave" renamed "Zona" moves to the end and stays selected; switched off.
        select(control<QTableView>(*window, "DBGridPR"), 1);
        onModal<TFParametrizRdPnt>([](TFParametrizRdPnt *dialog) {
            QCOMPARE(control<QLineEdit>(*dialog, "EdDescLocal")->text(), QStringLiteral("Cave"));
            control<QLineEdit>(*dialog, "EdDescLocal")->setText(QStringLiteral("Zona"));
            control<FlagRadioGroup>(*dialog, "RGActivo")->setItemIndex(0);
            control<QPushButton>(*dialog, "BtGravar")->click();
        });
        control<QPushButton>(*window, "BtAlterarPR")->click();
        QCOMPARE(current(control<QTableView>(*window, "DBGridPR"), 2), QStringLiteral("Zona"));
        QCOMPARE(current(control<QTableView>(*window, "DBGridPR"), 1), QStringLiteral("DESLIGADO"));

        // Cancelling writes nothing.
        onModal<TFParametrizRdPnt>([](TFParametrizRdPnt *dialog) {
            control<QLineEdit>(*dialog, "EdDescLocal")->setText(QStringLiteral("Outro"));
            control<QPushButton>(*dialog, "BtCancelar")->click();
        });
        control<QPushButton>(*window, "BtAlterarPR")->click();
        QCOMPARE(current(control<QTableView>(*window, "DBGridPR"), 2), QStringLiteral("Zona"));

        // The question says what goes with the point; "Não" removes nothing.
        select(control<QTableView>(*window, "DBGridPR"), 3); // Portão
        DialogSeam::clear();
        // With "Não" nothing changes: 5 points, 3 readings and 2 route entries remain.
        DialogSeam::queueAnswer(DialogSeam::Answer::No);
        control<QPushButton>(*window, "BtRemoverPR")->click();
        QCOMPARE(questions(), QStringList{QStringLiteral(
                                  "Remover o ponto Portão, as suas 2 leituras e 2 entradas de rotas?")});
        QCOMPARE(column(control<QTableView>(*window, "DBGridPR"), 2).size(), 5);
        QCOMPARE(count(QStringLiteral("Select Count(*) from RondasHistorial")), 3);
        QCOMPARE(count(QStringLiteral("Select Count(*) from RondaPntValid")), 2);
        // With "Sim" the point goes, together with its 2 readings and 2 entries. The other
        // installation's reading and both rounds stay.
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        control<QPushButton>(*window, "BtRemoverPR")->click();
        QCOMPARE(column(control<QTableView>(*window, "DBGridPR"), 2),
                 (QStringList{"  Bar  ", "Escada", "Garagem", "Zona"}));
        QCOMPARE(count(QStringLiteral("Select Count(*) from RondasHistorial")), 1);
        QCOMPARE(count(QStringLiteral("Select Count(*) from RondaPntValid")), 0);
        QCOMPARE(count(QStringLiteral("Select Count(*) from RondaNome")), 2);

        // An installation without points: nothing to change or remove.
        TFParametrizRondas *empty = openWindow(1);
        rows->exec(QStringLiteral("Delete from RondasPonto"));
        control<QTabWidget>(*empty, "Pagina")->setCurrentIndex(1);
        DialogSeam::clear();
        control<QPushButton>(*empty, "BtAlterarPR")->click();
        control<QPushButton>(*empty, "BtRemoverPR")->click();
        // Changing and removing with no rows each give the same message, once per button.
        QCOMPARE(messages(), QStringList(2, QStringLiteral("Não tem registos para alterar...")));
    }

    // A change the database refuses is shown, leaves the point as it was, and is not tried again
    // when the cursor moves on.
    void refusedChange()
    {
        // failWhen makes the database refuse updates of RondasPonto that switch a point off.
        start();
        rows->point(installations[0], QStringLiteral("Cave"));
        rows->point(installations[0], QStringLiteral("Portão"));
        rows->failWhen(QStringLiteral("RondasPonto"), QStringLiteral("UPDATE"),
                       QStringLiteral("NEW.Activo = 0"));
        TFParametrizRondas *window = openWindow(0);
        QVERIFY(window);
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(1);
        // Edits the first point, "Cave". Because the update is refused as a whole, the new text is
        // not kept either.
        onModal<TFParametrizRdPnt>([](TFParametrizRdPnt *dialog) {
            control<QLineEdit>(*dialog, "EdDescLocal")->setText(QStringLiteral("Cave funda"));
            control<FlagRadioGroup>(*dialog, "RGActivo")->setItemIndex(0);
            control<QPushButton>(*dialog, "BtGravar")->click();
            // The refused save keeps the dialog open with what was typed, to retry or cancel.
            QVERIFY(dialog->isVisible());
            QCOMPARE(control<QLineEdit>(*dialog, "EdDescLocal")->text(), QStringLiteral("Cave funda"));
            control<QPushButton>(*dialog, "BtCancelar")->click();
        });
        control<QPushButton>(*window, "BtAlterarPR")->click();
        // The refusal is shown exactly once.
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")).size(), 1);
        QCOMPARE(column(control<QTableView>(*window, "DBGridPR"), 2), (QStringList{"Cave", "Portão"}));
        QCOMPARE(column(control<QTableView>(*window, "DBGridPR"), 1), (QStringList{"LIGADO", "LIGADO"}));
        // Moving to another row must not try the refused change again, so the error count stays at
        // 1.
        select(control<QTableView>(*window, "DBGridPR"), 1);
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")).size(), 1);
        QCOMPARE(
            rows->column(QStringLiteral("Select DescLocal from RondasPonto Where ApIdInstalacao = :PAR_I "
                                        "Order By DescLocal"),
                         {{QStringLiteral("PAR_I"), installations[0]}}),
            (QStringList{"Cave", "Portão"}));
        // The rule is removed so that later statements on the table are not refused.
        rows->stopFailing(QStringLiteral("RondasPonto"), QStringLiteral("UPDATE"));
    }

    // Rounds searched, created and removed; the route panel follows the current round.
    void rounds()
    {
        start();
        TFParametrizRondas *window = openWindow(0);
        QVERIFY(window);
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(2);
        // With no rounds, the route panel stays hidden.
        QVERIFY(control<QWidget>(*window, "PainelPnts")->isHidden());
        QCOMPARE(control<QTableView>(*window, "DBGridAreas")->model()->rowCount(), 0);

        // Letters are refused by the time field, which takes four digits; an empty time is 0.
        for (const QString &typed : {QStringLiteral("1a2x99999"), QString()}) {
            onModal<TFParametrizNomeRd>([typed](TFParametrizNomeRd *dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Parametrizar nomes das rondas"));
                control<QPushButton>(*dialog, "BtGravar")->click();
                QVERIFY(dialog->isVisible());
                control<QLineEdit>(*dialog, "EdNomeId")
                    ->setText(typed.isEmpty() ? QStringLiteral("Ronda da noite")
                                              : QStringLiteral("Inspeção diária"));
                QTest::keyClicks(control<QLineEdit>(*dialog, "EdTempo"), typed);
                control<QPushButton>(*dialog, "BtGravar")->click();
            });
            control<QPushButton>(*window, "BtInserirRId")->click();
        }
        QCOMPARE(messages(), QStringList(2, QStringLiteral("Introduza o nome da ronda...")));
        // Rounds are sorted by name.
        QCOMPARE(column(control<QTableView>(*window, "DBGridAreas"), 0),
                 (QStringList{"Inspeção diária", "Ronda da noite"}));
        QCOMPARE(column(control<QTableView>(*window, "DBGridAreas"), 1), (QStringList{"1299", "0"}));
        // The new round is current, its (empty) route shown.
        QVERIFY(control<QWidget>(*window, "PainelPnts")->isVisible());
        QCOMPARE(control<QLabel>(*window, "LbRondaId")->text(), QStringLiteral("Ronda da noite"));

        // Search: one character starts, more characters anywhere, accents and case alike.
        const QList<QPair<QString, QStringList>> searches{{QStringLiteral("r"), {"Ronda da noite"}},
                                                          {QStringLiteral("i"), {"Inspeção diária"}},
                                                          {QStringLiteral("N"), {}},
                                                          {QStringLiteral("Da"), {"Ronda da noite"}},
                                                          {QStringLiteral("ÇÃO"), {"Inspeção diária"}},
                                                          {QStringLiteral("zz"), {}}};
        for (const auto &[typed, found] : searches) {
            control<SearchEdit>(*window, "EdProcNomeId")->setText(typed);
            control<QPushButton>(*window, "BtProcuraIdRota")->click();
            QCOMPARE(column(control<QTableView>(*window, "DBGridAreas"), 0), found);
            // The panel shows only while a round is found.
            QCOMPARE(control<QWidget>(*window, "PainelPnts")->isVisible(), !found.isEmpty());
        }
        // Clearing restores both rounds and makes the first one, "Inspeção diária", current.
        control<SearchEdit>(*window, "EdProcNomeId")->clearButton()->trigger();
        QCOMPARE(control<QTableView>(*window, "DBGridAreas")->model()->rowCount(), 2);
        QVERIFY(control<QWidget>(*window, "PainelPnts")->isVisible());
        QCOMPARE(control<QLabel>(*window, "LbRondaId")->text(), QStringLiteral("Inspeção diária"));

        // Changing keeps the round current; removing the last round hides the panel.
        onModal<TFParametrizNomeRd>([](TFParametrizNomeRd *dialog) {
            QCOMPARE(control<QLineEdit>(*dialog, "EdTempo")->text(), QStringLiteral("1299"));
            control<QLineEdit>(*dialog, "EdNomeId")->setText(QStringLiteral("Verificação"));
            control<QPushButton>(*dialog, "BtGravar")->click();
        });
        control<QPushButton>(*window, "BtAlterarRId")->click();
        QCOMPARE(current(control<QTableView>(*window, "DBGridAreas"), 0), QStringLiteral("Verificação"));
        QCOMPARE(control<QLabel>(*window, "LbRondaId")->text(), QStringLiteral("Verificação"));
        // Coming back to the page keeps the round being worked on.
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(1);
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(2);
        QCOMPARE(current(control<QTableView>(*window, "DBGridAreas"), 0), QStringLiteral("Verificação"));
        QCOMPARE(control<QLabel>(*window, "LbRondaId")->text(), QStringLiteral("Verificação"));
        DialogSeam::clear();
        // With nothing queued, the question is asked and answered so that the round stays, leaving
        // 2 rows.
        control<QPushButton>(*window, "BtRemoverRId")->click(); // "Não": the round stays
        QCOMPARE(questions(),
                 QStringList{QStringLiteral("Remover a rota Verificação? As leituras da rota ficam.")});
        QCOMPARE(control<QTableView>(*window, "DBGridAreas")->model()->rowCount(), 2);
        // Two removals with "Sim" empty the list, and the panel hides.
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        control<QPushButton>(*window, "BtRemoverRId")->click();
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        control<QPushButton>(*window, "BtRemoverRId")->click();
        QCOMPARE(control<QTableView>(*window, "DBGridAreas")->model()->rowCount(), 0);
        QVERIFY(control<QWidget>(*window, "PainelPnts")->isHidden());
        DialogSeam::clear();
        // Removing from an empty list gives a message and asks no question.
        control<QPushButton>(*window, "BtRemoverRId")->click();
        QCOMPARE(messages(), QStringList{QStringLiteral("Não tem registos para alterar...")});
    }

    // Keys as a typist uses them: Tab from field to field past the clear buttons, Enter saves even
    // after a clear button was clicked, Escape cancels.
    void dialogKeys()
    {
        start();
        TFParametrizRondas *window = openWindow(0);
        QVERIFY(window);
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(2);
        onModal<TFParametrizNomeRd>([](TFParametrizNomeRd *dialog) {
            // Focus is set only once the dialog shows, so QTRY_COMPARE waits for it.
            QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>(*dialog, "EdNomeId"));
            QTest::keyClicks(control<QLineEdit>(*dialog, "EdNomeId"), QStringLiteral("Ronda curta"));
            // Tab has to go straight to the time field, past the name field's clear button.
            QTest::keyClick(control<QLineEdit>(*dialog, "EdNomeId"), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(*dialog, "EdTempo"));
            QTest::keyClicks(control<QLineEdit>(*dialog, "EdTempo"), QStringLiteral("15"));
            // The clear button empties the time field. Typing into the focus widget afterwards
            // shows that focus is back in a field, and Return then saves "20".
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BtTempo")), Qt::LeftButton);
            QCOMPARE(control<QLineEdit>(*dialog, "EdTempo")->text(), QString());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        control<QPushButton>(*window, "BtInserirRId")->click();
        QCOMPARE(column(control<QTableView>(*window, "DBGridAreas"), 0),
                 QStringList{QStringLiteral("Ronda curta")});
        QCOMPARE(column(control<QTableView>(*window, "DBGridAreas"), 1), QStringList{QStringLiteral("20")});
        // Escape cancels the change, so the name stays "Ronda curta".
        onModal<TFParametrizNomeRd>([](TFParametrizNomeRd *dialog) {
            control<QLineEdit>(*dialog, "EdNomeId")->setText(QStringLiteral("Outra"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        control<QPushButton>(*window, "BtAlterarRId")->click();
        QCOMPARE(column(control<QTableView>(*window, "DBGridAreas"), 0),
                 QStringList{QStringLiteral("Ronda curta")});
    }

    // Composing a route: adding moves the selection on, positions, removal, switching a point off.
    void route()
    {
        start();
        const int inst = installations[0];
        for (const QString &name : {QStringLiteral("Armazém"), QStringLiteral("Cave"),
                                    QStringLiteral("Escada"), QStringLiteral("Portão")})
            rows->point(inst, name);
        // This point is created switched off, so it never appears among the available points.
        rows->point(inst, QStringLiteral("Desligado"), 0);
        // The only round becomes current, which makes the route panel visible.
        rows->round(inst, QStringLiteral("Noite"));
        TFParametrizRondas *window = openWindow(0);
        QVERIFY(window);
        control<QTabWidget>(*window, "Pagina")->setCurrentIndex(2);
        QVERIFY(control<QWidget>(*window, "PainelPnts")->isVisible());
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid1"), 1),
                 (QStringList{"Armazém", "Cave", "Escada", "Portão"}));

        // Trace: with "Cave" selected at row 1, each addition takes the selected point and moves
        // the selection to the next one. After "Portão", the last, it goes back to the first row
        // that remains, "Armazém".
        select(control<QTableView>(*window, "DBAdvGrid1"), 1);
        control<QPushButton>(*window, "BtInserirPntRonda")->click(); // Cave
        QCOMPARE(current(control<QTableView>(*window, "DBAdvGrid1"), 1), QStringLiteral("Escada"));
        control<QPushButton>(*window, "BtInserirPntRonda")->click(); // Escada
        QCOMPARE(current(control<QTableView>(*window, "DBAdvGrid1"), 1), QStringLiteral("Portão"));
        control<QPushButton>(*window, "BtInserirPntRonda")
            ->click(); // Portão, the last: the selection goes to the first
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid1"), 1), QStringList{"Armazém"});
        QCOMPARE(current(control<QTableView>(*window, "DBAdvGrid1"), 1), QStringLiteral("Armazém"));
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 1),
                 (QStringList{"Cave", "Escada", "Portão"}));
        // New entries start at position 0.
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 2), (QStringList{"0", "0", "0"}));

        // A position out of range is refused with the range; then Portão goes first, in place
        // until the route is loaded again.
        select(control<QTableView>(*window, "DBAdvGrid2"), 2);
        onModal<TFPosPnt>([](TFPosPnt *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Posição "));
            // 40000 is outside the range given in the message and is refused with the dialog still
            // open. -5 is then accepted.
            QCOMPARE(control<PositionSpinBox>(*dialog, "EdPos")->value(), 0);
            control<PositionSpinBox>(*dialog, "EdPos")
                ->findChild<QLineEdit *>()
                ->setText(QStringLiteral("40000"));
            control<QPushButton>(*dialog, "BtGravar")->click();
            QVERIFY(dialog->isVisible());
            control<PositionSpinBox>(*dialog, "EdPos")
                ->findChild<QLineEdit *>()
                ->setText(QStringLiteral("-5"));
            control<QPushButton>(*dialog, "BtGravar")->click();
        });
        // The cell rectangle is taken before the click that opens the dialog.
        const QRect cell = control<QTableView>(*window, "DBAdvGrid2")
                               ->visualRect(control<QTableView>(*window, "DBAdvGrid2")->model()->index(2, 2));
        QTest::mouseClick(control<QTableView>(*window, "DBAdvGrid2")->viewport(), Qt::LeftButton, {},
                          cell.center());
        QCOMPARE(messages(), QStringList{QStringLiteral("A posição tem de estar entre -32768 e 32767...")});
        // The new value is shown in place. After "Refrescar", ordering by position puts "Portão"
        // (-5) ahead of "Cave" and "Escada" (0).
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 2), (QStringList{"0", "0", "-5"}));
        control<QPushButton>(*window, "BtRefrescarPntVisitar")->click();
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 1),
                 (QStringList{"Portão", "Cave", "Escada"}));

        // Removing an entry returns its point to the available list.
        select(control<QTableView>(*window, "DBAdvGrid2"), 1);
        DialogSeam::clear();
        control<QPushButton>(*window, "BtApagar")->click(); // "Não": the entry stays
        QCOMPARE(questions(), QStringList{QStringLiteral("Retirar o ponto Cave da rota Noite?")});
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 1),
                 (QStringList{"Portão", "Cave", "Escada"}));
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        control<QPushButton>(*window, "BtApagar")->click();
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid1"), 1), (QStringList{"Armazém", "Cave"}));
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 1), (QStringList{"Portão", "Escada"}));

        // The available points searched: one character starts, more anywhere.
        control<SearchEdit>(*window, "EdPntRDDescLocProc")->setText(QStringLiteral("c"));
        control<QPushButton>(*window, "BtProcuraPntRdDisp")->click();
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid1"), 1), QStringList{"Cave"});
        control<SearchEdit>(*window, "EdPntRDDescLocProc")->setText(QStringLiteral("ZÉ"));
        control<QPushButton>(*window, "BtProcuraPntRdDisp")->click();
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid1"), 1), QStringList{"Armazém"});
        control<SearchEdit>(*window, "EdPntRDDescLocProc")->clearButton()->trigger();

        // Portão switched off on the points page leaves both lists; switched on, it returns with
        // its position. Page 1 lists every point again.
        auto switchPortao = [&](int activo) {
            control<QTabWidget>(*window, "Pagina")->setCurrentIndex(1);
            QCOMPARE(control<QTableView>(*window, "DBGridPR")->model()->rowCount(), 5);
            select(control<QTableView>(*window, "DBGridPR"), 4);
            QCOMPARE(current(control<QTableView>(*window, "DBGridPR"), 2), QStringLiteral("Portão"));
            onModal<TFParametrizRdPnt>([activo](TFParametrizRdPnt *dialog) {
                control<FlagRadioGroup>(*dialog, "RGActivo")->setItemIndex(activo);
                control<QPushButton>(*dialog, "BtGravar")->click();
            });
            control<QPushButton>(*window, "BtAlterarPR")->click();
            control<QTabWidget>(*window, "Pagina")->setCurrentIndex(2);
        };
        // Switched off, "Portão" is in neither list, and the route keeps only "Escada".
        switchPortao(0);
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid1"), 1), (QStringList{"Armazém", "Cave"}));
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 1), QStringList{"Escada"});
        // Switched back on, it returns to the route with its -5 position, ahead of "Escada".
        switchPortao(1);
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 1), (QStringList{"Portão", "Escada"}));
        QCOMPARE(column(control<QTableView>(*window, "DBAdvGrid2"), 2), (QStringList{"-5", "0"}));

        // Nothing to remove from an empty route.
        for (int i = 0; i < 2; ++i) {
            DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
            control<QPushButton>(*window, "BtApagar")->click();
        }
        DialogSeam::clear();
        control<QPushButton>(*window, "BtApagar")->click();
        QCOMPARE(messages(), QStringList{QStringLiteral("Não tem registos...")});
    }
};

// QTEST_MAIN creates the application and runs every private slot for each data row. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ConfigWindowTest)
#include "ConfigWindowTest.moc"
