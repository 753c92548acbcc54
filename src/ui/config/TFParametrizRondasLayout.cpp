// The window's controls and their wiring, page by page.
#include "core/db/Query.h"
#include "ui/common/GridColumn.h"
#include "ui/common/InstallationHeader.h"
#include "ui/common/NavigationBar.h"
#include "ui/common/QueryGridModel.h"
#include "ui/common/SearchEdit.h"
#include "ui/config/TFParametrizRondas.h"
#include "ui/shell/ErrorDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

// Cell alignments of the grid columns: centred for flag text, right for numbers, left for text.
constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

// Makes a label and sets its objectName from the C string, as buildButton does for buttons.
QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Lays widgets side by side; with stretch a trailing stretch packs them to the left, without it,
// as for a search field and its button, the widgets share the whole width.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch = true)
{
    auto *r = new QHBoxLayout;
    for (QWidget *w : widgets)
        r->addWidget(w);
    if (stretch)
        r->addStretch();
    return r;
}

} // namespace

// The pages take indices 0, 1 and 2, which PaginaChanging relies on to load points on 1 and rounds
// on 2; page 0 is made current before events are wired, so no load fires for it.
void TFParametrizRondas::buildControls()
{
    Pagina = new QTabWidget(this);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->addTab(buildStatesPage(), QStringLiteral("Eventos "));
    Pagina->addTab(buildPointsPage(), QStringLiteral("Pontos de checagem"));
    Pagina->addTab(buildRoutesPage(), QStringLiteral("Definição de rotas"));
    Pagina->setCurrentIndex(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopBar());
    // Stretch 1 gives all spare height to the pages; the top bar keeps its own height.
    layout->addWidget(Pagina, 1);
}

QWidget *TFParametrizRondas::buildTopBar()
{
    // Built here and filled later by the constructor's showSelection, once every control exists.
    PainelCima = new InstallationHeader(InstallationHeader::CancelAndClose, this);
    return PainelCima;
}

QWidget *TFParametrizRondas::buildStatesPage()
{
    PaginaParRondas = new QWidget(this);
    PaginaParRondas->setObjectName(QStringLiteral("PaginaParRondas"));
    LbAvisos = label("LbAvisos",
                     QStringLiteral("Definição de tipos de problemas detetados na ronda + avisos para..."),
                     PaginaParRondas);
    // Each column maps a field name to a caption, alignment and width; the last argument 4
    // stretches the e-mail address column across the spare width. The flag columns show the
    // calculated Aux fields.
    DBGridEst =
        buildGrid("DBGridEst", MSEst,
                  {{QStringLiteral("IdRegRdEst"), QStringLiteral("id"), right, {}, 50},
                   {QStringLiteral("AuxActivo"), QStringLiteral("estado"), centred, {}, 90},
                   {QStringLiteral("Avisos"), QStringLiteral("avisos"), left, {}, 240},
                   {QStringLiteral("AuxEnvioEmail"), QStringLiteral("email de aviso"), centred, {}, 100},
                   {QStringLiteral("EmailDeAviso"), QStringLiteral("email para..."), left, {}, 360}},
                  4);
    BtAlterarEst = buildButton("BtAlterarEst", QStringLiteral("alterar/visualizar"), PaginaParRondas);
    // Refresh reruns MSEst without checking it is open, as the constructor has opened it; the
    // points bar below checks isOpen first.
    auto *navigation = new NavigationBar(MSEst,
                                         {QStringLiteral("BtPrimeiroRegEst"), QStringLiteral("BtAnteriorEst"),
                                          QStringLiteral("BtSeguinteEst"), QStringLiteral("BtUltimoEst"),
                                          QStringLiteral("BtRefrescarEst")},
                                         PaginaParRondas, [this] { MSEst->refresh(); });
    auto *layout = new QVBoxLayout(PaginaParRondas);
    layout->addWidget(LbAvisos);
    layout->addWidget(DBGridEst, 1);
    layout->addLayout(row({BtAlterarEst, navigation}));
    return PaginaParRondas;
}

QWidget *TFParametrizRondas::buildPointsPage()
{
    PaginaRondas = new QWidget(this);
    PaginaRondas->setObjectName(QStringLiteral("PaginaRondas"));
    LbPRonda = label("LbPRonda", QStringLiteral("pontos de checagem"), PaginaRondas);
    // Stretch index 2 is the description column.
    DBGridPR = buildGrid("DBGridPR", MSPR,
                         {{QStringLiteral("IdReRdPnt"), QStringLiteral("id"), right, {}, 50},
                          {QStringLiteral("AuxActivo"), QStringLiteral("estado"), centred, {}, 90},
                          {QStringLiteral("DescLocal"),
                           QStringLiteral("descrição do ponto de ronda a validar"),
                           left,
                           {},
                           300}},
                         2);
    BtInserirPR = buildButton("BtInserirPR", QStringLiteral("inserir"), PaginaRondas);
    BtAlterarPR = buildButton("BtAlterarPR", QStringLiteral("alterar/visualizar"), PaginaRondas);
    BtRemoverPR = buildButton("BtRemoverPR", QStringLiteral("remover"), PaginaRondas);
    auto *navigation = new NavigationBar(MSPR,
                                         {QStringLiteral("BtPrimeiroRegPR"), QStringLiteral("BtAnteriorPR"),
                                          QStringLiteral("BtSeguintePR"), QStringLiteral("BtUltimoPR"),
                                          QStringLiteral("BtRefrescarPR")},
                                         PaginaRondas, [this] {
                                             // MSPR is opened by CarregarPontos when page 1 is
                                             // shown; the check keeps refresh from running on a
                                             // query not yet opened.
                                             if (MSPR->isOpen())
                                                 MSPR->refresh();
                                         });
    auto *layout = new QVBoxLayout(PaginaRondas);
    layout->addWidget(LbPRonda);
    layout->addWidget(DBGridPR, 1);
    layout->addLayout(row({BtInserirPR, BtAlterarPR, BtRemoverPR, navigation}));
    return PaginaRondas;
}

QWidget *TFParametrizRondas::buildRoutesPage()
{
    AdvSmoothTabPage1 = new QWidget(this);
    AdvSmoothTabPage1->setObjectName(QStringLiteral("AdvSmoothTabPage1"));
    LbAreas = label("LbAreas", QStringLiteral("rotas"), AdvSmoothTabPage1);
    EdProcNomeId = new SearchEdit(QStringLiteral("EdProcNomeId"), 60, AdvSmoothTabPage1);
    BtProcuraIdRota = buildButton("BtProcuraIdRota", QString(), AdvSmoothTabPage1);
    BtProcuraIdRota->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtProcuraIdRota->setToolTip(QStringLiteral("Procurar"));
    DBGridAreas = buildGrid("DBGridAreas", MSQNomeRonda,
                            {{QStringLiteral("NomeId"), QStringLiteral("identificação da rota"), left, {}, 0},
                             {QStringLiteral("Tempo"), QStringLiteral("tp (min)"), right, {}, 60}},
                            0);
    BtInserirRId = buildButton("BtInserirRId", QStringLiteral("inserir"), AdvSmoothTabPage1);
    BtAlterarRId = buildButton("BtAlterarRId", QStringLiteral("alterar/visualizar"), AdvSmoothTabPage1);
    BtRemoverRId = buildButton("BtRemoverRId", QStringLiteral("remover"), AdvSmoothTabPage1);
    auto *navigation = new NavigationBar(MSQNomeRonda,
                                         {QStringLiteral("BtPrimeiroRegRId"), QStringLiteral("BtAnteriorRId"),
                                          QStringLiteral("BtSeguinteRId"), QStringLiteral("BtUltimoRId"),
                                          QStringLiteral("BtRefrescarRId")},
                                         AdvSmoothTabPage1, [this] { CarregarRondas(); });

    // The rounds list is wrapped in one widget so that it can be a single side of the splitter.
    auto *roundsColumn = new QWidget(AdvSmoothTabPage1);
    auto *rounds = new QVBoxLayout(roundsColumn);
    rounds->setContentsMargins(0, 0, 0, 0);
    rounds->addWidget(LbAreas);
    rounds->addLayout(row({EdProcNomeId, BtProcuraIdRota}, false));
    rounds->addWidget(DBGridAreas, 1);
    rounds->addLayout(row({BtInserirRId, BtAlterarRId, BtRemoverRId}));
    rounds->addWidget(navigation);
    // The user gives the room to the rounds or to the route, whose "Pos" column must stay in view.
    auto *split = new QSplitter(Qt::Horizontal, AdvSmoothTabPage1);
    split->setObjectName(QStringLiteral("SplitRotas"));
    split->addWidget(roundsColumn);
    split->addWidget(buildRoutePanel());
    // Factors 2 and 5 share any new width between the sides, e.g. 70 extra pixels go 20 to the
    // rounds and 50 to the route.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 5);
    // Neither side can be collapsed, so the route grid cannot be dragged out of view.
    split->setChildrenCollapsible(false);
    auto *layout = new QHBoxLayout(AdvSmoothTabPage1);
    layout->addWidget(split);
    return AdvSmoothTabPage1;
}

QWidget *TFParametrizRondas::buildRoutePanel()
{
    // Starts hidden; nothing in this layout shows it.
    PainelPnts = new QWidget(AdvSmoothTabPage1);
    PainelPnts->setObjectName(QStringLiteral("PainelPnts"));
    PainelPnts->hide();
    Label1 = label("Label1", QStringLiteral("pnt(s) de ronda disponíveis"), PainelPnts);
    EdPntRDDescLocProc = new SearchEdit(QStringLiteral("EdPntRDDescLocProc"), 30, PainelPnts);
    BtProcuraPntRdDisp = buildButton("BtProcuraPntRdDisp", QString(), PainelPnts);
    BtProcuraPntRdDisp->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtProcuraPntRdDisp->setToolTip(QStringLiteral("Procurar"));
    // Reads the same MSPR query as the points page grid, so a reload of that query shows in both
    // grids.
    DBAdvGrid1 = buildGrid("DBAdvGrid1", MSPR,
                           {{QStringLiteral("IdReRdPnt"), QStringLiteral("pnt"), right, {}, 45},
                            {QStringLiteral("DescLocal"), QStringLiteral("descrição"), left, {}, 0}},
                           1);
    BtInserirPntRonda = buildButton("BtInserirPntRonda", QString(), PainelPnts);
    BtInserirPntRonda->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    BtInserirPntRonda->setToolTip(QStringLiteral("Adicionar à rota"));
    // Shows dashes in bold until its text is set.
    LbRondaId = label("LbRondaId", QStringLiteral("--------"), PainelPnts);
    QFont bold = LbRondaId->font();
    bold.setBold(true);
    LbRondaId->setFont(bold);
    LbPntRonda = label("LbPntRonda", QStringLiteral("pontos a visitar..."), PainelPnts);
    // AuxPos is the calculated copy of IdPos; counting the fixed column, Pos is column 3, which
    // the click handler below relies on.
    DBAdvGrid2 = buildGrid("DBAdvGrid2", MSQPntValid,
                           {{QStringLiteral("ApPntRonda"), QStringLiteral("pnt"), right, {}, 45},
                            {QStringLiteral("DescLocal"), QStringLiteral("descrição"), left, {}, 0},
                            {QStringLiteral("AuxPos"), QStringLiteral("Pos"), right, {}, 55}},
                           1);
    BtApagar = buildButton("BtApagar", QString(), PainelPnts);
    BtApagar->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    BtApagar->setToolTip(QStringLiteral("Retirar da rota"));
    BtRefrescarPntVisitar = buildButton("BtRefrescarPntVisitar", QString(), PainelPnts);
    BtRefrescarPntVisitar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BtRefrescarPntVisitar->setToolTip(QStringLiteral("Refrescar"));

    auto *available = new QVBoxLayout;
    available->addWidget(Label1);
    available->addLayout(row({EdPntRDDescLocProc, BtProcuraPntRdDisp}, false));
    available->addWidget(DBAdvGrid1, 1);
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(BtInserirPntRonda);
    middle->addStretch();
    auto *route = new QVBoxLayout;
    route->addLayout(row({LbPntRonda, LbRondaId}));
    route->addWidget(DBAdvGrid2, 1);
    route->addLayout(row({BtApagar, BtRefrescarPntVisitar}));
    auto *layout = new QHBoxLayout(PainelPnts);
    layout->setContentsMargins(0, 0, 0, 0);
    // The two lists share the width equally, with the arrow column between them at its own width.
    layout->addLayout(available, 1);
    layout->addLayout(middle);
    layout->addLayout(route, 1);
    return PainelPnts;
}

// Each grid gets its own QueryGridModel parented to the view, so it is freed with the view;
// several views may read one query.
QTableView *TFParametrizRondas::buildGrid(const char *name, Query *query, const QList<GridColumn> &columns,
                                          int stretch)
{
    auto *view = new QTableView(this);
    view->setObjectName(QLatin1String(name));
    auto *model = new QueryGridModel(query, view);
    model->setColumns(columns);
    model->attach(view);
    // The text column takes the room left, so that the narrow columns beside it stay in view.
    view->horizontalHeader()->setSectionResizeMode(stretch, QHeaderView::Stretch);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return view;
}

QPushButton *TFParametrizRondas::buildButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

void TFParametrizRondas::connectEvents()
{
    // Every handler below is reached through ErrorDisplay, guarded or run, so an error a handler
    // throws, such as a rethrown RowGone, goes to ErrorDisplay rather than back to the signal's
    // sender.
    auto guard = [this](QPushButton *button, void (TFParametrizRondas::*slot)()) {
        connect(button, &QPushButton::clicked, this, ErrorDisplay::guarded(this, slot));
    };
    // doubleClicked carries an index the slots do not take, so the lambda drops it and calls the
    // slot through ErrorDisplay::run.
    auto onDoubleClick = [this](QTableView *grid, void (TFParametrizRondas::*slot)()) {
        connect(grid, &QTableView::doubleClicked, this,
                [this, slot] { ErrorDisplay::run([&] { (this->*slot)(); }); });
    };
    // currentChanged passes the new page index, which becomes PaginaChanging's ToPage.
    connect(Pagina, &QTabWidget::currentChanged, this,
            ErrorDisplay::guarded(this, &TFParametrizRondas::PaginaChanging));

    guard(BtAlterarEst, &TFParametrizRondas::BtAlterarEstClick);
    // Double-clicking a grid does the same as its edit button.
    onDoubleClick(DBGridEst, &TFParametrizRondas::BtAlterarEstClick);

    guard(BtInserirPR, &TFParametrizRondas::BtInserirPRClick);
    guard(BtAlterarPR, &TFParametrizRondas::BtAlterarPRClick);
    guard(BtRemoverPR, &TFParametrizRondas::BtRemoverPRClick);
    onDoubleClick(DBGridPR, &TFParametrizRondas::BtAlterarPRClick);

    guard(BtProcuraIdRota, &TFParametrizRondas::CarregarRondas);
    // Enter in the search field clicks the search button, so both ways of searching run the same
    // guarded load.
    connect(EdProcNomeId, &QLineEdit::returnPressed, BtProcuraIdRota, &QPushButton::click);
    // Clearing the search field reloads through the same CarregarRondas.
    connect(EdProcNomeId, &SearchEdit::cleared, this,
            ErrorDisplay::guarded(this, &TFParametrizRondas::CarregarRondas));
    guard(BtInserirRId, &TFParametrizRondas::BtInserirRIdClick);
    guard(BtAlterarRId, &TFParametrizRondas::BtAlterarRIdClick);
    guard(BtRemoverRId, &TFParametrizRondas::BtRemoverRIdClick);
    onDoubleClick(DBGridAreas, &TFParametrizRondas::BtAlterarRIdClick);
    // Each move of the rounds cursor runs MSQNomeRondaAfterScroll for the round now current.
    connect(MSQNomeRonda, &Query::afterScroll, this,
            ErrorDisplay::guarded(this, &TFParametrizRondas::MSQNomeRondaAfterScroll));

    guard(BtProcuraPntRdDisp, &TFParametrizRondas::CarregarPntRdDisp);
    connect(EdPntRDDescLocProc, &QLineEdit::returnPressed, BtProcuraPntRdDisp, &QPushButton::click);
    connect(EdPntRDDescLocProc, &SearchEdit::cleared, this,
            ErrorDisplay::guarded(this, &TFParametrizRondas::CarregarPntRdDisp));
    guard(BtInserirPntRonda, &TFParametrizRondas::BtInserirPntRondaClick);
    // Double-clicking an available point adds it to the route, as the arrow button does;
    // double-clicking a route point below takes it out, as BtApagar does.
    onDoubleClick(DBAdvGrid1, &TFParametrizRondas::BtInserirPntRondaClick);
    guard(BtApagar, &TFParametrizRondas::BtApagarClick);
    onDoubleClick(DBAdvGrid2, &TFParametrizRondas::BtApagarClick);
    guard(BtRefrescarPntVisitar, &TFParametrizRondas::CarregarPntVisitar);
    // A single click passes the cell to DBAdvGrid2ClickCell with both its row and column shifted
    // up by one.
    connect(DBAdvGrid2, &QTableView::clicked, this, [this](const QModelIndex &index) {
        // The grid's first data column follows the fixed one: "Pos" is column 3 counting that one.
        ErrorDisplay::run([&] { DBAdvGrid2ClickCell(index.row() + 1, index.column() + 1); });
    });
}
