/*
 * Computes and shows one installation's round runs over a period. The constructor builds the
 * controls, sets the dates, connects the events and then loads, so the grids are filled before the
 * window appears. loadRuns fetches the runs and refills the round filter. showRuns then applies
 * both filters into m_shown, the list that maps a grid row to a run index; currentRun,
 * showReadings and the validation all read through it. The window listens to the readings hub for
 * as long as it lives.
 */
#include "ui/compliance/TFCumprimentoRondas.h"

#include "core/compliance/ComplianceService.h"
#include "core/monitor/ProblemTable.h"
#include "core/monitor/RouteValidation.h"
#include "core/session/AppSettings.h"
#include "core/session/Session.h"
#include "core/util/Clock.h"
#include "core/util/DayBounds.h"
#include "ui/common/WindowHost.h"
#include "ui/compliance/LiveReadings.h"
#include "ui/compliance/RunColours.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/MessageDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace
{

// Fills one row with fresh items. An invalid, default colour leaves the background alone. The
// grid's row count must already include row.
void setRow(QTableWidget *grid, int row, const QStringList &cells, const QColor &background = QColor())
{
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c]);
        if (background.isValid())
            item->setBackground(background);
        grid->setItem(row, c, item);
    }
}

// Uses the runs' own time format, so every grid shows its moments alike.
QString moment(const QDateTime &when)
{
    return when.toString(QLatin1String(RoundRun::TimeFormat));
}

} // namespace

// Defaults to the main window's selected installation, over today alone.
TFCumprimentoRondas::TFCumprimentoRondas(WindowHost &host, QWidget *parent)
    : TFCumprimentoRondas(host, host.session().selectedInstallation().id,
                          host.session().selectedInstallation().name, Clock::today(), Clock::today(), parent)
{
}

TFCumprimentoRondas::TFCumprimentoRondas(WindowHost &host, int installation, const QString &name,
                                         const QDate &first, const QDate &last, QWidget *parent)
    : QWidget(parent), cIdInstalacaoSel(installation), m_host(host)
{
    setObjectName(QStringLiteral("TFCumprimentoRondas"));
    setWindowTitle(QStringLiteral("Cumprimento das rondas"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls(name);
    EdDataInicial->setDate(first);
    EdDataFinal->setDate(last);
    // Events are connected only after the dates are set, and loadRuns then fills the grids once.
    connectEvents();
    loadRuns();
}

QDateTime TFCumprimentoRondas::periodStart() const
{
    return DayBounds::start(EdDataInicial->date());
}

QDateTime TFCumprimentoRondas::periodEnd() const
{
    // Steps past the last day's end, so the bound is exclusive and the whole last day stays
    // inside.
    return DayBounds::after(DayBounds::end(EdDataFinal->date()));
}

void TFCumprimentoRondas::loadRuns()
{
    // Runs are computed up to the clock's now with the workstation's run rule. Errors are not
    // caught here; the button and live callers go through ErrorDisplay.
    m_runs = ComplianceService::runs(*m_host.MSLigacaoBD(), cIdInstalacaoSel, periodStart(), periodEnd(),
                                     m_host.settings().runRule, Clock::now());
    fillRoundFilter();
    showRuns();
}

// The round filter lists the rounds of the runs found, keeping the round chosen before.
void TFCumprimentoRondas::fillRoundFilter()
{
    // The chosen round is read before the clear. The blocker keeps the clear and the refill from
    // firing showRuns over a half-built list.
    const QVariant chosen = CBFiltroRonda->currentData();
    const QSignalBlocker blocker(CBFiltroRonda);
    CBFiltroRonda->clear();
    // The first entry, with data -1, stands for every round.
    CBFiltroRonda->addItem(QStringLiteral("????"), -1);
    QList<int> seen;
    for (const RoundRun &run : m_runs)
        if (!seen.contains(run.roundId)) {
            seen << run.roundId;
            CBFiltroRonda->addItem(run.roundText(), run.roundId);
        }
    // findData gives -1 when the chosen round has no run in the new period, and qMax then falls
    // back to the every-round entry at index 0.
    CBFiltroRonda->setCurrentIndex(qMax(0, CBFiltroRonda->findData(chosen)));
}

void TFCumprimentoRondas::showRuns()
{
    // The selected run's key is kept so that the same run stays selected after the rebuild. With
    // no selection, -1 matches no run and the first row is taken.
    const RoundRun *before = currentRun();
    const qint64 keyBefore = before ? before->key() : -1;
    const int round = CBFiltroRonda->currentData().toInt();
    const int status = CBFiltroEstado->currentData().toInt();
    m_shown.clear();
    // A filter value below zero passes every run. For example, round -1 with a status of Late
    // keeps only the late runs of all rounds.
    for (int i = 0; i < m_runs.size(); ++i)
        if ((round < 0 || m_runs[i].roundId == round) && (status < 0 || int(m_runs[i].status) == status))
            m_shown << i;
    // Blocking the grid's signals stops showReadings from running on setRowCount and
    // setCurrentCell; it is called once at the end instead.
    const QSignalBlocker blocker(SGExecucoes);
    SGExecucoes->setRowCount(int(m_shown.size()));
    int current = 0;
    for (int r = 0; r < m_shown.size(); ++r) {
        const RoundRun &run = m_runs[m_shown[r]];
        if (run.key() == keyBefore)
            current = r;
        setRow(SGExecucoes, r,
               {run.roundText(), RunStatusText::of(run.status), moment(run.start()), moment(run.end()),
                run.durationText(), QString::number(run.tempo),
                QStringLiteral("%1/%2").arg(run.pointsRead).arg(run.routePoints),
                QString::number(run.steps.size()), QString::number(run.outOfOrder),
                QString::number(run.problems), QString::number(run.fastSteps),
                run.missed.join(QStringLiteral(", "))},
               RunColours::of(run.status));
    }
    if (!m_shown.isEmpty())
        SGExecucoes->setCurrentCell(current, 0);
    LbExecucoes->setText(QStringLiteral("Execuções: %1").arg(m_shown.size()));
    showReadings();
}

const RoundRun *TFCumprimentoRondas::currentRun() const
{
    const int row = SGExecucoes->currentRow();
    // Guards against both no selection (-1) and a row number past the end of m_shown.
    if (row < 0 || row >= m_shown.size())
        return nullptr;
    return &m_runs[m_shown[row]];
}

void TFCumprimentoRondas::showReadings()
{
    const RoundRun *run = currentRun();
    // Sizing the grid first empties it when nothing is selected. The missed-points label is reset
    // before the early return for the same reason.
    SGLeituras->setRowCount(run ? int(run->steps.size()) : 0);
    LbEmFalta->setText(QStringLiteral("Pontos em falta: ---"));
    if (!run)
        return;
    for (int r = 0; r < run->steps.size(); ++r) {
        const RoundRun::Step &s = run->steps[r];
        QStringList notes;
        // A reading code above zero marks a reading with a problem.
        if (s.reading.code > 0)
            notes << QStringLiteral("com problema");
        if (s.outsideRoute)
            notes << QStringLiteral("fora da rota");
        if (s.outOfOrder)
            notes << QStringLiteral("fora de ordem");
        if (s.fast)
            notes << QStringLiteral("passo rápido");
        setRow(SGLeituras, r, {moment(s.reading.when()), s.point, notes.join(QStringLiteral(", "))});
    }
    LbEmFalta->setText(
        QStringLiteral("Pontos em falta: %1")
            .arg(run->missed.isEmpty() ? QStringLiteral("nenhum") : run->missed.join(QStringLiteral(", "))));
}

// The monitoring window's validation, in its "every reading of the period" mode, over the run's
// own time.
void TFCumprimentoRondas::BtValidarRondaClick()
{
    const RoundRun *run = currentRun();
    if (!run) {
        m_host.JanelaOK()->showMessage(QStringLiteral("Não tem execuções para validar..."));
        return;
    }
    // A run whose round was deleted has no route to load.
    if (!run->roundExists) {
        m_host.JanelaOK()->showMessage(QStringLiteral("A ronda já não existe..."));
        return;
    }
    Connection &connection = *m_host.MSLigacaoBD();
    // The installation's problem table is loaded fresh for each validation.
    ProblemTable problems;
    problems.load(connection, cIdInstalacaoSel);
    RouteValidation::Result result(run->start(), run->end());
    RouteValidation::validateInPeriod(connection, RouteValidation::loadRoute(connection, run->roundId),
                                      cIdInstalacaoSel, run->roundId, problems, result, run->start(),
                                      run->end());
    // Indexed by row.status: 0 not read, 1 read, 2 read with a problem. value() gives an empty
    // text for any other status.
    static const QStringList statusTexts{QStringLiteral("não lido"), QStringLiteral("lido"),
                                         QStringLiteral("lido com problema")};
    SGValidacao->setRowCount(int(result.rows.size()));
    for (int r = 0; r < result.rows.size(); ++r) {
        const ValidationRow &row = result.rows[r];
        setRow(SGValidacao, r, {statusTexts.value(row.status), row.timeText, row.desc, row.problem});
    }
    LbValidacao->setText(QStringLiteral("%1 de %2 a %3; pnts de checagem %4")
                             .arg(result.countText(), moment(run->start()), moment(run->end()))
                             .arg(result.points));
}

void TFCumprimentoRondas::BtHojeClick()
{
    EdDataInicial->setDate(Clock::today());
    EdDataFinal->setDate(Clock::today());
    loadRuns();
}

// New readings of this installation: the runs are computed again when the period holds today.
void TFCumprimentoRondas::newReadings(const QSet<int> &installations)
{
    const QDate today = Clock::today();
    // Returns unless the installation is this window's and today lies within the chosen dates. For
    // example, dates from 1 to 5 March seen on 6 March ignore every arrival.
    if (!installations.contains(cIdInstalacaoSel) || today < EdDataInicial->date() ||
        today > EdDataFinal->date())
        return;
    // Called from a signal, so errors are shown here rather than thrown back into the emitter.
    ErrorDisplay::run([this] { loadRuns(); });
}

void TFCumprimentoRondas::connectEvents()
{
    connect(BtPainelCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(BtRefrescar, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFCumprimentoRondas::loadRuns));
    connect(BtHoje, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFCumprimentoRondas::BtHojeClick));
    connect(BtValidarRonda, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFCumprimentoRondas::BtValidarRondaClick));
    // The filters redraw from the runs already loaded, without a database read.
    connect(CBFiltroRonda, &QComboBox::currentIndexChanged, this, &TFCumprimentoRondas::showRuns);
    connect(CBFiltroEstado, &QComboBox::currentIndexChanged, this, &TFCumprimentoRondas::showRuns);
    connect(SGExecucoes, &QTableWidget::currentCellChanged, this, &TFCumprimentoRondas::showReadings);
    // The connection lasts until this window is deleted, which WA_DeleteOnClose ties to closing
    // it.
    connect(&LiveReadings::instance(), &LiveReadings::arrived, this, &TFCumprimentoRondas::newReadings);
}
