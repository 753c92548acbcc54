// The monitoring window's controls and layout; its behaviour is in TFGestaoRondas.cpp.
#include "ui/common/InstallationHeader.h"
#include "ui/common/Named.h"
#include "ui/common/NavigationBar.h"
#include "ui/common/SearchEdit.h"
#include "ui/monitor/PhotoLabel.h"
#include "ui/monitor/StatusPictures.h"
#include "ui/monitor/TFGestaoRondas.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QValueAxis>
#include <array>

namespace
{

// A button with no caption: its icon comes from the parent's style, and the tooltip is the only
// text the user sees.
QPushButton *iconButton(QWidget *parent, const char *name, QStyle::StandardPixmap icon, const QString &tip)
{
    auto *b = named(new QPushButton(parent), name);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    return b;
}

// A list as wide as its room: a long item does not widen the window.
QComboBox *dropDown(QWidget *parent, const char *name, const QStringList &items, int letters = 10)
{
    auto *c = named(new QComboBox(parent), name);
    c->addItems(items);
    // The size hint counts letters characters plus room for an icon, not the longest item.
    // CBTpProblemas, for example, asks for about 12 characters however long its problem names are.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(letters);
    return c;
}

// The widgets go in the given order, and the trailing stretch packs them to the left. The returned
// layout has no parent, so the caller must add it to another layout, which then owns it.
QHBoxLayout *navigation(QList<QWidget *> buttons)
{
    auto *row = new QHBoxLayout;
    for (QWidget *b : buttons)
        row->addWidget(b);
    row->addStretch();
    return row;
}

// A framed box that keeps at least 120 pixels even when its text is empty. Callers lower this for
// short values, as with STTempoRonda at 70 and STPntChecagem at 50.
QLabel *resultText(QWidget *parent, const char *name, const QString &text)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(120);
    return l;
}

} // namespace

// Two columns: the period, rounds and photo on the left; on the right the readings over the
// validation, with the legend and chart beside it. Splitters let the user give the lists the room;
// the readings take what the window gains in height, and nothing holds a width or a height that a
// 1024 x 700 screen cannot give.
void TFGestaoRondas::buildControls()
{
    // The photo gives way to the rounds, and can be pushed away altogether.
    auto *routesPhoto = named(new QSplitter(Qt::Vertical, this), "SplitRotasFoto");
    routesPhoto->addWidget(buildRoutes());
    routesPhoto->addWidget(buildPhotoRemarks());
    // Spare height goes 3 to 2: of 100 extra pixels, about 60 go to the rounds and 40 to the
    // photo.
    routesPhoto->setStretchFactor(0, 3);
    routesPhoto->setStretchFactor(1, 2);
    // Only the rounds pane is held open. The photo pane keeps the splitter's default and can be
    // dragged down to nothing.
    routesPhoto->setCollapsible(0, false);

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    // No margins here: only the outer layout adds the 4-pixel border, so the columns line up with
    // the splitter handles.
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(buildPeriod());
    // Stretch 1 gives all spare height to the splitter, so the period box keeps its natural
    // height.
    leftLayout->addWidget(routesPhoto, 1);

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(buildLegend());
    // The legend keeps its natural height, and the chart holder takes the rest of the side column.
    sideLayout->addWidget(buildChart(), 1);

    // The chart widens with the window, so that a wide screen shows its days whole.
    auto *bottom = named(new QSplitter(Qt::Horizontal, this), "SplitValidacao");
    bottom->addWidget(buildValidation());
    bottom->addWidget(side);
    bottom->setStretchFactor(0, 3);
    bottom->setStretchFactor(1, 2);

    auto *right = named(new QSplitter(Qt::Vertical, this), "SplitHistorial");
    right->addWidget(buildHistory());
    right->addWidget(bottom);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);

    auto *split = named(new QSplitter(Qt::Horizontal, this), "SplitJanela");
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    // QSplitter shares the real width in proportion to these sizes. A 1000-pixel-wide splitter
    // gives about 250 to the left column and 750 to the right.
    split->setSizes({300, 900});
    // routesPhoto is left out on purpose, so its photo pane stays collapsible. In the other three
    // splitters no pane can be dragged to nothing.
    for (QSplitter *s : {split, right, bottom})
        s->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildTopPanel());
    // The header keeps its natural height, and the splitters take every pixel below it.
    layout->addWidget(split, 1);
}

QWidget *TFGestaoRondas::buildTopPanel()
{
    // A header with only the cancel action. BtCumprimento is created as the header's child and
    // then placed among its buttons.
    PainelCima = new InstallationHeader(InstallationHeader::CancelOnly, this);
    BtCumprimento = named(new QPushButton(QStringLiteral("Cumprimento"), PainelCima), "BtCumprimento");
    PainelCima->addButton(BtCumprimento);
    return PainelCima;
}

QWidget *TFGestaoRondas::buildPeriod()
{
    auto *box = named(new QGroupBox(QStringLiteral("período"), this), "PainelPeriodo");
    EdDataFiltroInicial = named(new QDateEdit(box), "EdDataFiltroInicial");
    EdDataFiltroFinal = named(new QDateEdit(box), "EdDataFiltroFinal");
    // Both dates use a calendar popup and the same day.month.year form. The times at 151 include
    // seconds, so a period can start or end at any second.
    for (QDateEdit *d : {EdDataFiltroInicial, EdDataFiltroFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    EdHoraFiltroInicial = named(new QTimeEdit(box), "EdHoraFiltroInicial");
    EdHoraFiltroFinal = named(new QTimeEdit(box), "EdHoraFiltroFinal");
    for (QTimeEdit *t : {EdHoraFiltroInicial, EdHoraFiltroFinal})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    BtOntem = named(new QPushButton(QStringLiteral("Ontem"), box), "BtOntem");
    BtHoje = named(new QPushButton(QStringLiteral("Hoje"), box), "BtHoje");
    BtDiaAnterior = iconButton(box, "BtDiaAnterior", QStyle::SP_ArrowLeft, QStringLiteral("dia anterior"));
    BtDiaSeguinte = iconButton(box, "BtDiaSeguinte", QStyle::SP_ArrowRight, QStringLiteral("dia seguinte"));
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("de"), box), 0, 0);
    grid->addWidget(EdDataFiltroInicial, 0, 1);
    grid->addWidget(EdHoraFiltroInicial, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("até"), box), 1, 0);
    grid->addWidget(EdDataFiltroFinal, 1, 1);
    grid->addWidget(EdHoraFiltroFinal, 1, 2);
    auto *days = navigation({BtDiaAnterior, BtOntem, BtHoje, BtDiaSeguinte});
    // Row 2 spans all three columns, so the day buttons run under the labels and both edits in the
    // order previous, yesterday, today, next.
    grid->addLayout(days, 2, 0, 1, 3);
    return box;
}

QWidget *TFGestaoRondas::buildRoutes()
{
    auto *box = named(new QGroupBox(QStringLiteral("rotas pré definidas"), this), "PainelRotas");
    DBGridAreas = named(new QTableView(box), "DBGridAreas");
    // The search edit has stretch 1 in its row, so the search button beside it keeps its own size.
    EdProcNomeId = new SearchEdit(QStringLiteral("EdProcNomeId"), 60, box);
    AdvGlowButton1 =
        iconButton(box, "AdvGlowButton1", QStyle::SP_FileDialogContentsView, QStringLiteral("procurar"));
    auto *nav = new NavigationBar(MSQNomeRonda,
                                  {QStringLiteral("BtPrimeiroRegRId"), QStringLiteral("BtAnteriorRId"),
                                   QStringLiteral("BtSeguinteRId"), QStringLiteral("BtUltimoRId")},
                                  box);
    auto *search = new QHBoxLayout;
    search->addWidget(EdProcNomeId, 1);
    search->addWidget(AdvGlowButton1);
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(search);
    // The table takes the box's spare height; the search row and the navigation bar stay at their
    // natural heights.
    layout->addWidget(DBGridAreas, 1);
    layout->addWidget(nav);
    return box;
}

QWidget *TFGestaoRondas::buildHistory()
{
    auto *box =
        named(new QGroupBox(QStringLiteral("listagem de pontos lidos  entre as datas/horas definidas"), this),
              "PainelHistorial");
    DBGridHist = named(new QTableView(box), "DBGridHist");
    LbRegistos = named(new QLabel(QStringLiteral("Registos:"), box), "LbRegistos");
    // Starts with no items. The popup shows up to 18 of them before it scrolls.
    CBTpProblemas = dropDown(box, "CBTpProblemas", {}, 12);
    CBTpProblemas->setMaxVisibleItems(18);
    EdptRdHistFiltr = new SearchEdit(QStringLiteral("EdptRdHistFiltr"), 30, box);
    BtProcuraListPnt =
        iconButton(box, "BtProcuraListPnt", QStyle::SP_FileDialogContentsView, QStringLiteral("procurar"));
    CBFiltroIdRotaSel =
        dropDown(box, "CBFiltroIdRotaSel", {QStringLiteral("????"), QStringLiteral("Rota Sel")}, 6);
    CBOrdenacao = dropDown(
        box, "CBOrdenacao",
        {QStringLiteral("data/hora"), QStringLiteral("ponto de ronda"), QStringLiteral("problema")}, 8);
    CBAscDesc = dropDown(box, "CBAscDesc", {QStringLiteral("Ascendente"), QStringLiteral("Descendente")}, 8);
    BtRefrescarHist =
        iconButton(box, "BtRefrescarHist", QStyle::SP_BrowserReload, QStringLiteral("refrescar"));
    auto *moves = new NavigationBar(MSHIST,
                                    {QStringLiteral("BtPrimeiroReHist"), QStringLiteral("BtAnteriorHist"),
                                     QStringLiteral("BtSeguinteHist"), QStringLiteral("BtUltimoHist")},
                                    box);
    BtExpPrinterPntLidos = iconButton(box, "BtExpPrinterPntLidos", QStyle::SP_DialogSaveButton,
                                      QStringLiteral("exportar para xls"));

    // Two rows above the list, the moves and outputs beside the filters, so that the list keeps
    // the height and the rows fit beside the left column on a small screen.
    auto *first = new QHBoxLayout;
    first->addWidget(new QLabel(QStringLiteral("problema"), box));
    first->addWidget(CBTpProblemas, 2);
    first->addWidget(new QLabel(QStringLiteral("rota"), box));
    first->addWidget(CBFiltroIdRotaSel, 1);
    first->addSpacing(8);
    // The history's navigation bar, the refresh button and the export button are grouped in one
    // sub-row, followed by the record count.
    first->addLayout(navigation({moves, BtRefrescarHist, BtExpPrinterPntLidos}));
    first->addWidget(LbRegistos);
    auto *second = new QHBoxLayout;
    second->addWidget(new QLabel(QStringLiteral("ponto"), box));
    second->addWidget(EdptRdHistFiltr, 2);
    second->addWidget(BtProcuraListPnt);
    second->addSpacing(8);
    second->addWidget(new QLabel(QStringLiteral("ordenação"), box));
    second->addWidget(CBOrdenacao, 1);
    second->addWidget(CBAscDesc, 1);
    auto *filters = new QVBoxLayout;
    filters->addLayout(first);
    filters->addLayout(second);
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(filters);
    // The filter rows keep their natural height, and the readings list takes all the rest of the
    // box.
    layout->addWidget(DBGridHist, 1);
    return box;
}

QWidget *TFGestaoRondas::buildPhotoRemarks()
{
    auto *box = named(new QGroupBox(QStringLiteral("foto de controlo"), this), "PainelFoto");
    FotoCtrl = new PhotoLabel(QStringLiteral("FotoCtrl"), box);
    FotoCtrl->setToolTip(QStringLiteral("duplo clique: ver a fotografia"));
    PainelObs = named(new QWidget(box), "PainelObs");
    EdObs = named(new QLineEdit(PainelObs), "EdObs");
    BtEnvEmail =
        iconButton(PainelObs, "BtEnvEmail", QStyle::SP_MessageBoxWarning, QStringLiteral("enviar e-mail"));
    // Parented to the window rather than the box, hidden and put in no layout, so it never takes
    // room or shows.
    MemoCorpoEMail = named(new QPlainTextEdit(this), "MemoCorpoEMail");
    MemoCorpoEMail->hide();
    auto *obs = new QHBoxLayout(PainelObs);
    obs->setContentsMargins(0, 0, 0, 0);
    obs->addWidget(new QLabel(QStringLiteral("observações:"), PainelObs));
    obs->addWidget(EdObs, 1);
    obs->addWidget(BtEnvEmail);
    // The photo's room stays when a reading has none, so that the remark does not move.
    auto *photoArea = named(new QWidget(box), "AreaFoto");
    // The minimum is copied once, here; a later change to FotoCtrl's minimum height does not reach
    // photoArea.
    photoArea->setMinimumHeight(FotoCtrl->minimumHeight());
    auto *photoLayout = new QVBoxLayout(photoArea);
    photoLayout->setContentsMargins(0, 0, 0, 0);
    photoLayout->addWidget(FotoCtrl);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(photoArea, 1);
    layout->addWidget(PainelObs);
    // The photo and the remark row start hidden. photoArea stays visible with its minimum height,
    // so the box keeps its size while they are hidden.
    FotoCtrl->hide();
    PainelObs->hide();
    return box;
}

QWidget *TFGestaoRondas::buildValidation()
{
    auto *box = named(new QGroupBox(QStringLiteral("validação da ronda "), this), "PainelValidacao");
    BtValidarRonda = named(new QPushButton(QStringLiteral("Validar rota"), box), "BtValidarRonda");
    BtValidarRonda->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // The caption is the round's name: however long, it does not widen the window.
    BtValidarRonda->setMinimumWidth(100);
    CBFiltroValidRota = dropDown(
        box, "CBFiltroValidRota",
        {QStringLiteral("1º ponto da tabela de pnts lidos"), QStringLiteral("tds os pnts na data definida")},
        14);
    // Index 1, "tds os pnts na data definida", is the filter chosen at start.
    CBFiltroValidRota->setCurrentIndex(1);
    // One row and six columns at start. Rows are picked whole and one at a time, and no cell can
    // be edited.
    SGRel = named(new QTableWidget(1, 6, box), "SGRel");
    SGRel->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGRel->setSelectionMode(QAbstractItemView::SingleSelection);
    SGRel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGRel->verticalHeader()->hide();
    // Readable headers rather than a thin row that would show clipped fragments of them.
    SGRel->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("data/hora"),
                                      QStringLiteral("ponto de ronda"), QStringLiteral("problema"),
                                      QString()});
    SGRel->horizontalHeader()->setStretchLastSection(false);
    // Column 1's 26 pixels hold the 16-pixel icon set at 303 with some margin. Column 2 is
    // measured on a sample date/time in the table's font plus 16 pixels, so a timestamp fits at
    // any font size.
    SGRel->setColumnWidth(0, 8);
    SGRel->setColumnWidth(1, 26);
    SGRel->setColumnWidth(2,
                          SGRel->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00 00:00:00")) + 16);
    SGRel->setColumnWidth(3, 180);
    // Column 4 takes whatever width columns 0 to 3 leave, and column 5 never shows.
    SGRel->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    SGRel->setColumnHidden(5, true);
    SGRel->setIconSize(QSize(16, 16));
    SGRel->setWordWrap(false);
    // Row height follows the font: a font 14 pixels high gives 20-pixel rows.
    SGRel->verticalHeader()->setDefaultSectionSize(SGRel->fontMetrics().height() + 6);
    // Three rows at least; beyond that it takes its share of the height, and the readings above
    // are not pushed out by the size a table asks for by default.
    SGRel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Header plus three rows plus the frame top and bottom. With a 24-pixel header, 20-pixel rows
    // and a 1-pixel frame, that is 24 + 60 + 2 = 86 pixels.
    SGRel->setMinimumHeight(SGRel->horizontalHeader()->sizeHint().height() +
                            3 * SGRel->verticalHeader()->defaultSectionSize() + 2 * SGRel->frameWidth());
    // Both times start as ValidationRow::NotReadTime, the duration as --:-- and the check count
    // empty.
    STHoraIniRonda = resultText(box, "STHoraIniRonda", QLatin1String(ValidationRow::NotReadTime));
    STHoraFimRonda = resultText(box, "STHoraFimRonda", QLatin1String(ValidationRow::NotReadTime));
    STTempoRonda = resultText(box, "STTempoRonda", QStringLiteral("--:--"));
    STTempoRonda->setMinimumWidth(70);
    LbUltPontoLido = named(new QLabel(QStringLiteral("Total de pontos válidos:"), box), "LbUltPontoLido");
    STPntChecagem = resultText(box, "STPntChecagem", QString());
    STPntChecagem->setMinimumWidth(50);
    BtExpPrinterValidacao = iconButton(box, "BtExpPrinterValidacao", QStyle::SP_DialogSaveButton,
                                       QStringLiteral("exportar para xls"));

    auto *top = new QHBoxLayout;
    // The validate button and the filter share the top row equally.
    top->addWidget(BtValidarRonda, 1);
    top->addWidget(CBFiltroValidRota, 1);
    // Two rows of results under the list, each as wide as its own texts: the times and the count,
    // then the duration and the checks.
    auto *times = new QHBoxLayout;
    times->addWidget(new QLabel(QStringLiteral("início"), box));
    times->addWidget(STHoraIniRonda, 1);
    times->addWidget(new QLabel(QStringLiteral("fim"), box));
    times->addWidget(STHoraFimRonda, 1);
    times->addWidget(LbUltPontoLido);
    auto *counts = new QHBoxLayout;
    counts->addWidget(new QLabel(QStringLiteral("tempo de execução da rota"), box));
    counts->addWidget(STTempoRonda);
    counts->addWidget(new QLabel(QStringLiteral("pnts de checagem"), box));
    counts->addWidget(STPntChecagem);
    counts->addStretch();
    counts->addWidget(BtExpPrinterValidacao);
    auto *results = new QVBoxLayout;
    results->addLayout(times);
    results->addLayout(counts);
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(top);
    layout->addWidget(SGRel, 1);
    layout->addLayout(results);
    return box;
}

QWidget *TFGestaoRondas::buildLegend()
{
    auto *box = named(new QGroupBox(this), "PainelLegenda");
    auto *layout = new QVBoxLayout(box);
    const QString texts[] = {QStringLiteral("passagem pelo ponto de ronda"),
                             QStringLiteral("passagem pelo ponto de ronda + problema "),
                             QStringLiteral("sem passagem pelo ponto de ronda")};
    // texts and statuses pair up by index, so the two arrays must stay in the same order.
    const int statuses[] = {ValidationRow::Read, ValidationRow::ReadWithProblem, ValidationRow::NotRead};
    // The bound 3 matches both arrays; adding a status means extending both arrays and this bound.
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        auto *picture = new QLabel(box);
        picture->setPixmap(StatusPictures::picture(statuses[i]));
        row->addWidget(picture);
        auto *text = new QLabel(texts[i], box);
        // Wrapping lets a narrow side column fold the texts instead of widening the window.
        text->setWordWrap(true);
        row->addWidget(text, 1);
        layout->addLayout(row);
    }
    return box;
}

QWidget *TFGestaoRondas::buildChart()
{
    auto *holder = new QWidget(this);
    CBGrafControlo =
        named(new QCheckBox(QStringLiteral("Graf. de controlo - última semana"), holder), "CBGrafControlo");
    PainelGrafCtrl = named(new QWidget(holder), "PainelGrafCtrl");
    // The chart panel starts hidden, and the stretch added at 417 then keeps the checkbox at the
    // top of the holder.
    PainelGrafCtrl->hide();
    m_bars = new QBarSet(QStringLiteral("realizado"));
    auto *series = new QStackedBarSeries;
    // A single bar set in a stacked series, with each bar labelled by its value; m_bars, m_days
    // and m_counts are kept so the bars and axes can be filled later.
    series->append(m_bars);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    // Created without a parent: the QChartView built at 407 takes ownership of it.
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    // The plot takes the room: no margins around it, small labels under and beside it.
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    m_days = new QBarCategoryAxis;
    m_counts = new QValueAxis;
    m_counts->setTitleText(QStringLiteral("nº ptn checados"));
    m_counts->setLabelFormat(QStringLiteral("%.0f"));
    // Dynamic ticks anchored at 0 with interval 1 put a tick on each whole number, and %.0f prints
    // them without decimals. With a maximum of 5, the ticks are 0 to 5.
    m_counts->setTickType(QValueAxis::TicksDynamic);
    m_counts->setTickAnchor(0);
    m_counts->setTickInterval(1);
    QFont small = font();
    // 85 % of the window font: a 10-point font gives 8.5-point labels and titles.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    // The casts give the braced list a single element type.
    for (QAbstractAxis *axis :
         {static_cast<QAbstractAxis *>(m_days), static_cast<QAbstractAxis *>(m_counts)}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
    }
    chart->addAxis(m_days, Qt::AlignBottom);
    chart->addAxis(m_counts, Qt::AlignLeft);
    // Each axis is added to the chart before the series is attached to it, as attachAxis requires.
    series->attachAxis(m_days);
    series->attachAxis(m_counts);
    Grafico = named(new QChartView(chart, PainelGrafCtrl), "Grafico");
    Grafico->setRenderHint(QPainter::Antialiasing);
    // 140 pixels keep the plot readable when the panel is shown in a short window.
    Grafico->setMinimumHeight(140);
    auto *chartLayout = new QVBoxLayout(PainelGrafCtrl);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(Grafico);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBGrafControlo);
    layout->addWidget(PainelGrafCtrl, 1);
    layout->addStretch();
    return holder;
}
