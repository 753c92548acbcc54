// The compliance window's controls, laid out: the installation, the period and the filters at the
// top, the runs in the middle, the selected run's readings and its validation below.
#include "core/compliance/RunStatus.h"
#include "ui/compliance/TFCumprimentoRondas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// Sets the object name and hands back the widget, so a control is named in the same expression
// that creates it.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Builds a read-only grid with one column per heading, whole-row single selection and 20-pixel
// rows. The last column stretches to fill the width.
QTableWidget *grid(QWidget *parent, const char *name, const QStringList &headers)
{
    auto *g = named(new QTableWidget(0, int(headers.size()), parent), name);
    g->setHorizontalHeaderLabels(headers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace

// Every control pointer is assigned inside these build calls, so the constructor must call this
// before it sets the dates or connects events.
void TFCumprimentoRondas::buildControls(const QString &installation)
{
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(buildRuns());
    splitter->addWidget(buildDetail());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPanel(installation));
    // The top panel gets no stretch and the splitter gets 1, so extra height goes to the runs and
    // the detail, which the user shares by dragging.
    layout->addWidget(splitter, 1);
}

QWidget *TFCumprimentoRondas::buildTopPanel(const QString &installation)
{
    auto *panel = named(new QWidget(this), "PainelCima");
    LbInstalacao = named(new QLabel(installation, panel), "LbInstalacao");
    EdDataInicial = named(new QDateEdit(panel), "EdDataInicial");
    EdDataFinal = named(new QDateEdit(panel), "EdDataFinal");
    // Both date fields share a day.month.year format and a calendar popup.
    for (QDateEdit *d : {EdDataInicial, EdDataFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    BtHoje = named(new QPushButton(QStringLiteral("Hoje"), panel), "BtHoje");
    BtRefrescar = named(new QPushButton(QStringLiteral("Actualizar"), panel), "BtRefrescar");
    CBFiltroRonda = named(new QComboBox(panel), "CBFiltroRonda");
    // The -1 entry stands for every round, as showRuns and fillRoundFilter read it.
    CBFiltroRonda->addItem(QStringLiteral("????"), -1);
    // A long round name does not widen the window.
    CBFiltroRonda->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBFiltroRonda->setMinimumContentsLength(20);
    CBFiltroEstado = named(new QComboBox(panel), "CBFiltroEstado");
    CBFiltroEstado->addItem(QStringLiteral("????"), -1);
    // Each status's data is its enum value as an int, which showRuns compares with
    // int(run.status).
    for (RunStatus s : RunStatusText::all())
        CBFiltroEstado->addItem(RunStatusText::of(s), int(s));
    BtPainelCancelar = named(new QPushButton(QStringLiteral("Cancelar/fechar"), panel), "BtPainelCancelar");

    // Two rows, the period over the filters, so that a 1024-pixel screen shows them whole.
    auto *period = new QHBoxLayout;
    period->addWidget(LbInstalacao);
    period->addSpacing(16);
    period->addWidget(new QLabel(QStringLiteral("de"), panel));
    period->addWidget(EdDataInicial);
    period->addWidget(new QLabel(QStringLiteral("a"), panel));
    period->addWidget(EdDataFinal);
    period->addWidget(BtHoje);
    period->addWidget(BtRefrescar);
    period->addStretch();
    period->addWidget(BtPainelCancelar);
    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("ronda"), panel));
    filters->addWidget(CBFiltroRonda);
    filters->addSpacing(16);
    filters->addWidget(new QLabel(QStringLiteral("estado"), panel));
    filters->addWidget(CBFiltroEstado);
    filters->addStretch();
    auto *rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(period);
    rows->addLayout(filters);
    return panel;
}

QWidget *TFCumprimentoRondas::buildRuns()
{
    auto *box = new QGroupBox(QStringLiteral("execuções das rondas no período"), this);
    SGExecucoes = grid(box, "SGExecucoes",
                       {QStringLiteral("ronda"), QStringLiteral("estado"), QStringLiteral("início"),
                        QStringLiteral("fim"), QStringLiteral("duração"), QStringLiteral("Tp (min)"),
                        QStringLiteral("pontos"), QStringLiteral("leituras"), QStringLiteral("fora de ordem"),
                        QStringLiteral("problemas"), QStringLiteral("passos rápidos"),
                        QStringLiteral("pontos em falta")});
    // Fixed widths for the round name and for the start and end moments in columns 2 and 3.
    SGExecucoes->setColumnWidth(0, 180);
    SGExecucoes->setColumnWidth(2, 140);
    SGExecucoes->setColumnWidth(3, 140);
    // The durations and counts as wide as their headings, so that the points missed come into view.
    for (int c = 4; c < SGExecucoes->columnCount() - 1; ++c)
        SGExecucoes->setColumnWidth(c, qMax(60, SGExecucoes->fontMetrics().horizontalAdvance(
                                                    SGExecucoes->horizontalHeaderItem(c)->text()) +
                                                    20));
    LbExecucoes = named(new QLabel(QStringLiteral("Execuções: 0"), box), "LbExecucoes");
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(SGExecucoes, 1);
    layout->addWidget(LbExecucoes);
    return box;
}

QWidget *TFCumprimentoRondas::buildDetail()
{
    auto *panel = new QWidget(this);
    auto *readings = new QGroupBox(QStringLiteral("leituras da execução"), panel);
    SGLeituras =
        grid(readings, "SGLeituras",
             {QStringLiteral("data/hora"), QStringLiteral("ponto de ronda"), QStringLiteral("observação")});
    SGLeituras->setColumnWidth(0, 140);
    SGLeituras->setColumnWidth(1, 200);
    LbEmFalta = named(new QLabel(readings), "LbEmFalta");
    // Word wrap lets a long list of missed points grow downwards instead of widening the panel.
    LbEmFalta->setWordWrap(true);
    auto *left = new QVBoxLayout(readings);
    left->addWidget(SGLeituras, 1);
    left->addWidget(LbEmFalta);

    auto *validation = new QGroupBox(QStringLiteral("validação da ronda "), panel);
    BtValidarRonda = named(new QPushButton(QStringLiteral("Validar rota"), validation), "BtValidarRonda");
    SGValidacao = grid(validation, "SGValidacao",
                       {QStringLiteral("estado"), QStringLiteral("data/hora"),
                        QStringLiteral("ponto de ronda"), QStringLiteral("problema")});
    // Narrow enough that the problem, last, comes into view beside the readings on a small screen.
    SGValidacao->setColumnWidth(0, 90);
    SGValidacao->setColumnWidth(1, 130);
    SGValidacao->setColumnWidth(2, 150);
    LbValidacao = named(new QLabel(validation), "LbValidacao");
    auto *right = new QVBoxLayout(validation);
    // The button keeps its own width at the left instead of spanning the box.
    right->addWidget(BtValidarRonda, 0, Qt::AlignLeft);
    right->addWidget(SGValidacao, 1);
    right->addWidget(LbValidacao);

    // Readings and validation each get stretch 1, so they split the width evenly.
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(readings, 1);
    layout->addWidget(validation, 1);
    return panel;
}
