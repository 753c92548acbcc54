/*
 * Lists users in a grid fed by a Query whose rows gain a calculated profile text. Every search or
 * ordering change rebuilds and reopens the query. Insert and alter open a modal
 * TFParUtilizadoresEditar whose save callback is GravarUtilizador. Remove asks through
 * JanelaSimNao and writes through a UserStore built with the window's UserScope. cIdRegActual is
 * shared state: the click handlers set it before the editor or removal runs, so 0 means create and
 * any other value names the row to change or remove. Button handlers run inside
 * ErrorDisplay::guarded, so exceptions they rethrow end up shown to the user.
 */
#include "ui/users/TFParUtilizadores.h"

#include "core/db/Query.h"
#include "core/db/RowGone.h"
#include "core/session/Session.h"
#include "core/users/UserListQuery.h"
#include "core/users/UserProfile.h"
#include "core/users/UserStore.h"
#include "ui/common/CharacterLimit.h"
#include "ui/common/InstallationHeader.h"
#include "ui/common/NavigationBar.h"
#include "ui/common/QueryGridModel.h"
#include "ui/common/RemovalQuestion.h"
#include "ui/common/WindowHost.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/MessageDialog.h"
#include "ui/users/TFParUtilizadoresEditar.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

TFParUtilizadores::TFParUtilizadores(WindowHost &host, QWidget *parent)
    : QWidget(parent), MSQueryUtilizadores(new Query(host.MSLigacaoBD(), this)), m_host(host)
{
    setObjectName(QStringLiteral("TFParUtilizadores"));
    MSQueryUtilizadores->setObjectName(QStringLiteral("MSQueryUtilizadores"));
    setWindowTitle(QStringLiteral("Parametrizar utilizadores"));
    setAttribute(Qt::WA_DeleteOnClose);
    cIdInstalacaoSel = host.session().selectedInstallation().id;
    m_scope = UserScope::fromSession(host.session().context(), cIdInstalacaoSel);
    // The calculated field is registered before the first open, so every loaded row has an
    // AuxEstado value for the grid.
    MSQueryUtilizadores->addCalculatedField(QStringLiteral("AuxEstado"));
    MSQueryUtilizadores->setCalcFields([this](Query &q) { MSQueryUtilizadoresCalcFields(q); });
    buildControls();
    // 0 means no row is chosen yet; BtInserirClick relies on the same value to mean create.
    cIdRegActual = 0;
    // Only an administrator of the scope may create or remove users.
    BtInserir->setEnabled(m_scope.administrator);
    BtRemover->setEnabled(m_scope.administrator);
    PainelCima->showSelection(host.session());
    // A list that cannot load leaves the window open with an empty list, its error shown.
    ErrorDisplay::run([this] { CarregarUtilizadores(); });
}

// Rebuilds the SQL from the scope, the search text and the combo indices, then reopens. The order
// combo gives 0 for "nome" and 1 for "id"; the direction combo gives 0 for ascending and 1 for
// descending.
void TFParUtilizadores::CarregarUtilizadores()
{
    UserListQuery::build(*MSQueryUtilizadores, m_scope, EdProcuraUT->text(), CBOrdenacao->currentIndex(),
                         CBAscDesc->currentIndex());
    MSQueryUtilizadores->open();
}

void TFParUtilizadores::MSQueryUtilizadoresCalcFields(Query &query)
{
    // A null Estado leaves the profile column empty instead of converting null to 0 and showing
    // profile 0's text.
    const QVariant estado = query.value(QStringLiteral("Estado"));
    query.setValue(QStringLiteral("AuxEstado"),
                   estado.isNull() ? QString() : UserProfile::listText(estado.toInt()));
}

void TFParUtilizadores::BtRefrescarClick()
{
    CarregarUtilizadores();
}

// Clearing the text emits textChanged, which reloads the list through the connection made in
// buildBottomPanel.
void TFParUtilizadores::EdProcuraUTClickBtn()
{
    EdProcuraUT->clear();
}

void TFParUtilizadores::BtInserirClick()
{
    // Resetting to 0 makes GravarUtilizador create a user instead of changing the last one
    // selected.
    cIdRegActual = 0;
    TFParUtilizadoresEditar editor(m_host.JanelaOK(), m_host.mainWindow());
    editor.setProfileEnabled(m_scope.administrator);
    // The callback captures the stack-allocated editor by reference; this is valid because exec()
    // blocks until the editor is gone.
    editor.setSave([&] { GravarUtilizador(editor); });
    editor.exec();
}

void TFParUtilizadores::BtAlterarClick()
{
    // An empty list has no current row to read the key from.
    if (MSQueryUtilizadores->isEmpty()) {
        m_host.JanelaOK()->showMessage(QStringLiteral("Não tem registos para alterar..."));
        return;
    }
    // The key is taken before the editor opens, so GravarUtilizador changes this row even if the
    // list cursor moves meanwhile.
    cIdRegActual = MSQueryUtilizadores->value(QStringLiteral("IdRegUtiliz")).toInt();
    TFParUtilizadoresEditar editor(m_host.JanelaOK(), m_host.mainWindow());
    editor.setUser({MSQueryUtilizadores->value(QStringLiteral("NomeUtilizador")).toString(),
                    MSQueryUtilizadores->value(QStringLiteral("Password")).toString(),
                    MSQueryUtilizadores->value(QStringLiteral("EMail")).toString()});
    editor.setEstado(MSQueryUtilizadores->value(QStringLiteral("Estado")).toInt());
    editor.setProfileEnabled(m_scope.administrator);
    editor.setSave([&] { GravarUtilizador(editor); });
    editor.exec();
}

// The store checks the rights again where it writes: a stale list or a forged key changes nothing
// that the logged-in user may not change.
void TFParUtilizadores::GravarUtilizador(const TFParUtilizadoresEditar &editor)
{
    // The store is built for each save with the window's scope.
    UserStore store(*m_host.MSLigacaoBD(), m_scope);
    if (cIdRegActual != 0) {
        const int estado = editor.estado();
        try {
            // A negative estado, meaning no profile is chosen, is passed as no value at all rather
            // than as -1.
            store.change(cIdRegActual, editor.user(), estado < 0 ? std::nullopt : std::optional<int>(estado));
        } catch (const RowGone &) {
            // The list is refreshed first so the vanished row disappears from the grid, then the
            // exception is rethrown so the save is not treated as successful.
            MSQueryUtilizadores->refresh();
            throw;
        }
    } else {
        // The new key is kept so that the locate below can put the cursor on the created user.
        cIdRegActual = store.create(editor.user(), editor.estado());
    }
    // The refresh picks up the written values; the locate then moves the cursor back to the saved
    // row. For example, after creating key 57, the grid ends on row 57.
    MSQueryUtilizadores->refresh();
    MSQueryUtilizadores->locate(QStringLiteral("IdRegUtiliz"), cIdRegActual);
}

void TFParUtilizadores::BtRemoverClick()
{
    if (MSQueryUtilizadores->isEmpty()) {
        m_host.JanelaOK()->showMessage(QStringLiteral("Não tem registos para remover..."));
        return;
    }
    cIdRegActual = MSQueryUtilizadores->value(QStringLiteral("IdRegUtiliz")).toInt();
    // The store is created before the question because the question text depends on hasOtherLinks
    // for this user.
    UserStore store(*m_host.MSLigacaoBD(), m_scope);
    // Answering no leaves the row untouched. The question combines the user's name, whether the
    // scope is the group, and whether the user has other links.
    if (!m_host.JanelaSimNao()->ask(
            RemovalQuestion::user(MSQueryUtilizadores->value(QStringLiteral("NomeUtilizador")).toString(),
                                  m_scope.groupScope, store.hasOtherLinks(cIdRegActual))))
        return;
    try {
        store.remove(cIdRegActual);
    } catch (const RowGone &) {
        // The grid is refreshed so the missing row disappears, and the exception is rethrown to
        // the ErrorDisplay::guarded wrapper of the remove button.
        MSQueryUtilizadores->refresh();
        throw;
    }
    MSQueryUtilizadores->refresh();
}

void TFParUtilizadores::buildControls()
{
    DBGrid = new QTableView(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    m_model = new QueryGridModel(MSQueryUtilizadores, this);
    // Each column gives a query field, a header title, an alignment, an optional display format
    // and a width in pixels. Only DataEntrada has a format, shown as for example "05.03.24 14:07".
    m_model->setColumns(
        {{QStringLiteral("IdRegUtiliz"), QStringLiteral("id."), Qt::AlignRight | Qt::AlignVCenter, {}, 60},
         {QStringLiteral("AuxEstado"), QStringLiteral("perfil"), Qt::AlignLeft | Qt::AlignVCenter, {}, 100},
         {QStringLiteral("NomeUtilizador"),
          QStringLiteral("nome"),
          Qt::AlignLeft | Qt::AlignVCenter,
          {},
          220},
         {QStringLiteral("DataEntrada"), QStringLiteral("registo de entrada"),
          Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("dd.MM.yy hh:mm"), 130},
         {QStringLiteral("EMail"), QStringLiteral("email"), Qt::AlignLeft | Qt::AlignVCenter, {}, 300}});
    m_model->attach(DBGrid);
    DBGrid->horizontalHeader()->setStretchLastSection(true);
    // A double-click does the same as "alterar/visualizar", with the same error handling.
    connect(DBGrid, &QTableView::doubleClicked, this,
            ErrorDisplay::guarded(this, &TFParUtilizadores::BtAlterarClick));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPanel());
    layout->addWidget(DBGrid, 1);
    layout->addWidget(buildBottomPanel());
}

QWidget *TFParUtilizadores::buildTopPanel()
{
    // The header is kept in PainelCima because the constructor later fills it with the session's
    // installation selection.
    PainelCima = new InstallationHeader(InstallationHeader::CancelAndClose, this);
    return PainelCima;
}

QWidget *TFParUtilizadores::buildBottomPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PainelBaixo"));
    // The navigation bar moves through MSQueryUtilizadores; its last button calls
    // BtRefrescarClick.
    auto *navigation = new NavigationBar(MSQueryUtilizadores,
                                         {QStringLiteral("BtNavInicio"), QStringLiteral("BtNavAnterior"),
                                          QStringLiteral("BtNavSeguinte"), QStringLiteral("BtNavUltimo"),
                                          QStringLiteral("BtRefrescar")},
                                         panel, [this] { BtRefrescarClick(); });

    BtInserir = new QPushButton(QStringLiteral("inserir"), panel);
    BtInserir->setObjectName(QStringLiteral("BtInserir"));
    BtAlterar = new QPushButton(QStringLiteral("alterar/visualizar"), panel);
    BtAlterar->setObjectName(QStringLiteral("BtAlterar"));
    BtRemover = new QPushButton(QStringLiteral("remover"), panel);
    BtRemover->setObjectName(QStringLiteral("BtRemover"));
    connect(BtInserir, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFParUtilizadores::BtInserirClick));
    connect(BtAlterar, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFParUtilizadores::BtAlterarClick));
    connect(BtRemover, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFParUtilizadores::BtRemoverClick));

    EdProcuraUT = new QLineEdit(panel);
    EdProcuraUT->setObjectName(QStringLiteral("EdProcuraUT"));
    EdProcuraUT->setPlaceholderText(QStringLiteral("???"));
    // The search text is capped at 100 characters.
    CharacterLimit::apply(EdProcuraUT, 100);
    EdProcuraUT->setMinimumWidth(180);
    QAction *clear = EdProcuraUT->addAction(style()->standardIcon(QStyle::SP_LineEditClearButton),
                                            QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("EdProcuraUTBtn"));
    connect(clear, &QAction::triggered, this, &TFParUtilizadores::EdProcuraUTClickBtn);
    CBOrdenacao = new QComboBox(panel);
    CBOrdenacao->setObjectName(QStringLiteral("CBOrdenacao"));
    CBOrdenacao->addItems({QStringLiteral("nome"), QStringLiteral("id")});
    CBAscDesc = new QComboBox(panel);
    CBAscDesc->setObjectName(QStringLiteral("CBAscDesc"));
    CBAscDesc->addItems({QStringLiteral("Ascendente"), QStringLiteral("Descendente")});
    // Every keystroke reloads the list; a failed load is shown through ErrorDisplay::guarded and
    // leaves the window open.
    connect(EdProcuraUT, &QLineEdit::textChanged, this,
            ErrorDisplay::guarded(this, &TFParUtilizadores::BtRefrescarClick));
    // Changing the order field or the direction also reloads the list.
    for (QComboBox *list : {CBOrdenacao, CBAscDesc})
        connect(list, &QComboBox::currentIndexChanged, this,
                ErrorDisplay::guarded(this, &TFParUtilizadores::BtRefrescarClick));

    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(navigation);
    row->addSpacing(12);
    for (QWidget *w : std::initializer_list<QWidget *>{BtInserir, BtAlterar, BtRemover})
        row->addWidget(w);
    row->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{EdProcuraUT, CBOrdenacao, CBAscDesc})
        row->addWidget(w);
    return panel;
}
