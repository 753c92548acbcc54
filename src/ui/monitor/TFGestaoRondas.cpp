/*
 * Runs the monitoring window of one installation, which pairs a list of rounds with a list of
 * readings over a chosen period. The constructor builds the controls, fixes the installation, sets
 * both grids over their queries and sets today's full day in the pickers. Only then does it wire
 * the events and load both lists, so this setup fires no reload. Scrolling the rounds can reload
 * the readings and renames the validation button, while scrolling the readings shows that
 * reading's photo and remark. Validation loads the chosen round's route and checks it against the
 * listed readings or the whole period, filling the SGRel grid.
 */
#include "ui/monitor/TFGestaoRondas.h"

#include "core/config/RoundConfigSql.h"
#include "core/db/LikePattern.h"
#include "core/db/Query.h"
#include "core/monitor/HistorySql.h"
#include "core/session/Session.h"
#include "core/util/Clock.h"
#include "core/util/DayBounds.h"
#include "core/util/TLocData.h"
#include "ui/common/InstallationHeader.h"
#include "ui/common/QueryGridModel.h"
#include "ui/common/SearchEdit.h"
#include "ui/common/WaitScope.h"
#include "ui/common/WindowHost.h"
#include "ui/monitor/PhotoLabel.h"
#include "ui/monitor/StatusPictures.h"
#include "ui/shell/ErrorDisplay.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>

namespace
{

// Moves a day by a signed number of days through TLocData: a negative count goes back, so
// stepped(day, -1) gives the day before.
QDate stepped(const QDate &day, int days)
{
    TLocData d(day.year(), day.month(), day.day());
    if (days < 0)
        d.MenosXDias(-days);
    else
        d.MaisXDias(days);
    return QDate(d.Ano(), d.Mes(), d.Dia());
}

} // namespace

TFGestaoRondas::TFGestaoRondas(WindowHost &host, QWidget *parent)
    : QWidget(parent), MSQNomeRonda(new Query(host.MSLigacaoBD(), this)),
      MSHIST(new Query(host.MSLigacaoBD(), this)), m_host(host)
{
    setObjectName(QStringLiteral("TFGestaoRondas"));
    MSQNomeRonda->setObjectName(QStringLiteral("MSQNomeRonda"));
    MSHIST->setObjectName(QStringLiteral("MSHIST"));
    setWindowTitle(QStringLiteral("Gestao das Rondas "));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    // Every later query and the problem table use this installation id; it never changes for the
    // window's life.
    cIdInstalacaoSel = PainelCima->showSelection(host.session()).id;

    m_rondasModel = new QueryGridModel(MSQNomeRonda, this);
    m_rondasModel->setColumns(
        {{QStringLiteral("IdRegRdNome"), QStringLiteral("Id."), Qt::AlignRight | Qt::AlignVCenter, {}, 35},
         {QStringLiteral("NomeId"),
          QStringLiteral("nome da rota"),
          Qt::AlignLeft | Qt::AlignVCenter,
          {},
          160},
         {QStringLiteral("Tempo"), QStringLiteral("Tp (min)"), Qt::AlignRight | Qt::AlignVCenter, {}, 60}});
    m_rondasModel->attach(DBGridAreas);
    DBGridAreas->horizontalHeader()->setSectionResizeMode(
        1, QHeaderView::Stretch); // the name takes the room left
    // The two calculated fields are declared before the model names them as columns;
    // MSHISTCalcFields fills them for each row.
    MSHIST->addCalculatedField(QStringLiteral("AuxProblema"));
    MSHIST->addCalculatedField(QStringLiteral("AuxEmailProc"));
    MSHIST->setCalcFields([this](Query &row) { MSHISTCalcFields(row); });
    m_histModel = new QueryGridModel(MSHIST, this);
    m_histModel->setColumns(
        {{QStringLiteral("DataPontoLido"), QStringLiteral("data / hora"), Qt::AlignLeft | Qt::AlignVCenter,
          QStringLiteral("dd.MM.yyyy hh:mm:ss"), 150},
         {QStringLiteral("DescLocal"),
          QStringLiteral("ponto de ronda lido"),
          Qt::AlignLeft | Qt::AlignVCenter,
          {},
          170},
         {QStringLiteral("AuxProblema"),
          QStringLiteral("problema"),
          Qt::AlignLeft | Qt::AlignVCenter,
          {},
          200},
         {QStringLiteral("ApRondaNome"),
          QStringLiteral("id. rota"),
          Qt::AlignRight | Qt::AlignVCenter,
          {},
          60},
         {QStringLiteral("AuxEmailProc"), QStringLiteral("email"), Qt::AlignCenter, {}, 50}});
    m_histModel->attach(DBGridHist);
    DBGridHist->horizontalHeader()->setSectionResizeMode(
        2, QHeaderView::Stretch); // the problem takes the room left

    // The pickers, times and problem combo are set before connectEvents, so their change signals
    // trigger no reload here. The rounds load before the readings, because historyFilter may read
    // the current round.
    const QDate today = Clock::today();
    setDays(today, today);
    setPeriodTimes(DayBounds::startTime(), DayBounds::endTime());
    CarregarProblemas();
    connectEvents();
    CarregarRondas();
    CarregarHistorial();
    cDiasSemanaTxt = {QString(),
                      QStringLiteral("Dom"),
                      QStringLiteral("Seg"),
                      QStringLiteral("Ter"),
                      QStringLiteral("Qua"),
                      QStringLiteral("Qui"),
                      QStringLiteral("Sex"),
                      QStringLiteral("Sab")};
}

TFGestaoRondas::~TFGestaoRondas() = default;

void TFGestaoRondas::connectEvents()
{
    // Every slot is wrapped by ErrorDisplay::guarded before it is connected.
    auto guard = [this](void (TFGestaoRondas::*slot)()) { return ErrorDisplay::guarded(this, slot); };
    connectComplianceEvents();
    connect(BtHoje, &QPushButton::clicked, this, guard(&TFGestaoRondas::BtHojeClick));
    connect(BtOntem, &QPushButton::clicked, this, guard(&TFGestaoRondas::BtOntemClick));
    connect(BtDiaAnterior, &QPushButton::clicked, this, guard(&TFGestaoRondas::BtDiaAnteriorClick));
    connect(BtDiaSeguinte, &QPushButton::clicked, this, guard(&TFGestaoRondas::BtDiaSeguinteClick));
    // Queued, so the refresh runs after the picker has taken the clicked date, and historyFilter
    // reads the new day.
    for (QDateEdit *picker : {EdDataFiltroInicial, EdDataFiltroFinal}) // the calendar's close-up
        connect(picker->calendarWidget(), &QCalendarWidget::clicked, this,
                guard(&TFGestaoRondas::BtRefrescarHistClick), Qt::QueuedConnection);

    connect(EdProcNomeId, &SearchEdit::cleared, this, guard(&TFGestaoRondas::CarregarRondas));
    connect(AdvGlowButton1, &QPushButton::clicked, this, guard(&TFGestaoRondas::CarregarRondas));
    connect(EdProcNomeId, &QLineEdit::returnPressed, this, guard(&TFGestaoRondas::CarregarRondas));
    connect(MSQNomeRonda, &Query::afterScroll, this, guard(&TFGestaoRondas::MSQNomeRondaAfterScroll));

    connect(BtRefrescarHist, &QPushButton::clicked, this, guard(&TFGestaoRondas::BtRefrescarHistClick));
    // Any change of problem type, ordering, direction, round filter or validation mode reloads the
    // readings.
    for (QComboBox *combo : {CBTpProblemas, CBOrdenacao, CBAscDesc, CBFiltroIdRotaSel, CBFiltroValidRota})
        connect(combo, &QComboBox::currentIndexChanged, this, guard(&TFGestaoRondas::BtRefrescarHistClick));
    connect(BtProcuraListPnt, &QPushButton::clicked, this, guard(&TFGestaoRondas::CarregarHistorial));
    connect(EdptRdHistFiltr, &QLineEdit::returnPressed, this, guard(&TFGestaoRondas::CarregarHistorial));
    connect(EdptRdHistFiltr, &SearchEdit::cleared, this, guard(&TFGestaoRondas::CarregarHistorial));
    connect(MSHIST, &Query::afterScroll, this, guard(&TFGestaoRondas::MostrarFotoObs));
    connect(DBGridHist, &QTableView::doubleClicked, this, guard(&TFGestaoRondas::DBGridHistDblClick));
    connect(FotoCtrl, &PhotoLabel::doubleClicked, this, guard(&TFGestaoRondas::FotoCtrlDblClick));

    connect(BtValidarRonda, &QPushButton::clicked, this, guard(&TFGestaoRondas::BtValidarRondaClick));
    connectOutputEvents();
}

// Period ------------------------------------------------------------------------------------------

QDateTime TFGestaoRondas::periodStart() const
{
    // The date picker gives the day and the time picker the time; the fixed day 2000-01-01 only
    // carries the time into the join.
    return DayBounds::join(QDateTime(EdDataFiltroInicial->date(), QTime(0, 0)),
                           QDateTime(QDate(2000, 1, 1), EdHoraFiltroInicial->time()));
}

QDateTime TFGestaoRondas::periodEnd() const
{
    return DayBounds::join(QDateTime(EdDataFiltroFinal->date(), QTime(0, 0)),
                           QDateTime(QDate(2000, 1, 1), EdHoraFiltroFinal->time()));
}

void TFGestaoRondas::setDays(const QDate &start, const QDate &end)
{
    EdDataFiltroInicial->setDate(start);
    EdDataFiltroFinal->setDate(end);
}

void TFGestaoRondas::setPeriodTimes(const QTime &start, const QTime &end)
{
    EdHoraFiltroInicial->setTime(start);
    EdHoraFiltroFinal->setTime(end);
}

void TFGestaoRondas::BtHojeClick()
{
    const QDate today = Clock::today();
    setDays(today, today);
    setPeriodTimes(DayBounds::startTime(), DayBounds::endTime());
    CarregarHistorial();
}

void TFGestaoRondas::BtOntemClick()
{
    // Yesterday is counted from the clock, not from the pickers, and the period is reset to the
    // whole day.
    const QDate yesterday = stepped(Clock::today(), -1);
    setDays(yesterday, yesterday);
    setPeriodTimes(DayBounds::startTime(), DayBounds::endTime());
    CarregarHistorial();
}

void TFGestaoRondas::BtDiaAnteriorClick()
{
    // Steps from the start day only, so a period of the 3rd to the 5th becomes the 2nd to the 2nd.
    // The picked times are kept, unlike with today and yesterday.
    const QDate day = stepped(EdDataFiltroInicial->date(), -1);
    setDays(day, day);
    CarregarHistorial();
}

void TFGestaoRondas::BtDiaSeguinteClick()
{
    const QDate day = stepped(EdDataFiltroInicial->date(), 1);
    setDays(day, day);
    CarregarHistorial();
}

// Rounds ------------------------------------------------------------------------------------------

void TFGestaoRondas::CarregarRondas()
{
    WaitScope wait(this);
    EdProcNomeId->remember();
    // An empty search picks the unfiltered statement and binds no search parameter.
    const bool searched = !EdProcNomeId->text().isEmpty();
    MSQNomeRonda->sql() = RoundConfigSql::rounds(searched);
    if (searched)
        MSQNomeRonda->setParam(RoundConfigSql::roundSearch, LikePattern::search(EdProcNomeId->text()));
    MSQNomeRonda->setParam(RoundConfigSql::installation, cIdInstalacaoSel);
    MSQNomeRonda->open();
}

void TFGestaoRondas::MSQNomeRondaAfterScroll()
{
    // Without this early return, the value read below would come from an empty list.
    if (MSQNomeRonda->recNo() < 0)
        return; // an empty list leaves the validation button with its last caption
    // Index 1 of the round filter limits the readings to the selected round, so they follow each
    // move in the rounds grid.
    if (CBFiltroIdRotaSel->currentIndex() == 1)
        CarregarHistorial();
    BtValidarRonda->setText(MSQNomeRonda->value(QStringLiteral("NomeId")).toString());
}

// Readings ----------------------------------------------------------------------------------------

void TFGestaoRondas::CarregarProblemas()
{
    cArrayAvisos.load(*m_host.MSLigacaoBD(), cIdInstalacaoSel);
    CBTpProblemas->clear();
    // Items 0 to 2 are fixed: any reading, OK, and any problem. The problem table's states follow
    // from index 3, and index 2 is the starting filter.
    CBTpProblemas->addItems({QStringLiteral("????"), QStringLiteral("OK"), QStringLiteral("<> OK")});
    CBTpProblemas->addItems(cArrayAvisos.stateTexts());
    CBTpProblemas->setCurrentIndex(2);
}

HistoryFilter TFGestaoRondas::historyFilter() const
{
    HistoryFilter f;
    f.idInstalacao = cIdInstalacaoSel;
    f.start = periodStart();
    f.end = periodEnd();
    const int item = CBTpProblemas->currentIndex();
    // Index -1 or 0 means any reading and 2 means any problem. Index 1 and every index from 3 up
    // pick one code, looked up with the combo index itself.
    f.problem = item <= 0   ? HistoryFilter::Problem::Any
                : item == 2 ? HistoryFilter::Problem::WithProblem
                            : HistoryFilter::Problem::Code;
    if (f.problem == HistoryFilter::Problem::Code)
        f.problemCode = cArrayAvisos.entry(item).Id;
    f.pointSearch = EdptRdHistFiltr->text();
    // With no round listed, the id is 0. With the round filter off, roundId keeps its default.
    if (CBFiltroIdRotaSel->currentIndex() == 1)
        f.roundId =
            MSQNomeRonda->recNo() >= 0 ? MSQNomeRonda->value(QStringLiteral("IdRegRdNome")).toInt() : 0;
    // No selection (-1) falls back to the first ordering.
    f.order = HistoryFilter::Order(qMax(0, CBOrdenacao->currentIndex()));
    f.descending = CBAscDesc->currentIndex() == 1;
    return f;
}

void TFGestaoRondas::CarregarHistorial()
{
    WaitScope wait(this);
    // The count reads "--" until the open succeeds, and stays so if it fails.
    LbRegistos->setText(QStringLiteral("Registos: --"));
    // Detached while reopening, so the photo is not redrawn for each row the open passes. The
    // Reattach destructor attaches it again even when open throws, and MostrarFotoObs then runs
    // once for the current row.
    MSHIST->setAfterScrollAttached(false);
    FotoCtrl->hide();
    PainelObs->hide();
    struct Reattach {
        Query *q;
        ~Reattach() { q->setAfterScrollAttached(true); }
    } reattach{MSHIST};
    EdptRdHistFiltr->remember();
    const HistorySql::Statement s = HistorySql::build(historyFilter());
    MSHIST->sql() = s.lines;
    for (auto it = s.params.begin(); it != s.params.end(); ++it)
        MSHIST->setParam(it.key(), it.value());
    MSHIST->open();
    // An empty list leaves the photo and the remark hidden from above.
    if (!MSHIST->isEmpty())
        MostrarFotoObs();
    LbRegistos->setText(QStringLiteral("Registos: ") + QString::number(MSHIST->recordCount()));
}

// Runs for each row: the problem column gets the warning text of the row's error code. The email
// column reads "Env" for any nonzero flag and "---" otherwise.
void TFGestaoRondas::MSHISTCalcFields(Query &row)
{
    row.setValue(QStringLiteral("AuxProblema"),
                 TextoAviso(row.value(QStringLiteral("CodigoErro")).toInt(), true));
    row.setValue(QStringLiteral("AuxEmailProc"), row.value(QStringLiteral("Email")).toInt() != 0
                                                     ? QStringLiteral("Env")
                                                     : QStringLiteral("---"));
}

void TFGestaoRondas::MostrarFotoObs()
{
    if (MSHIST->recNo() < 0) {
        FotoCtrl->hide();
        PainelObs->hide();
        return;
    }
    const QByteArray photo = MSHIST->value(QStringLiteral("FotoCtrl")).toByteArray();
    // setPhoto is tried only on more than four bytes; a photo it cannot load keeps the label
    // hidden.
    FotoCtrl->setVisible(photo.size() > 4 && FotoCtrl->setPhoto(photo));
    PainelObs->show();
    EdObs->setText(MSHIST->value(QStringLiteral("Obs")).toString());
    // A long remark shows its start, and the whole of it under the pointer.
    EdObs->setCursorPosition(0);
    EdObs->setToolTip(EdObs->text());
}

void TFGestaoRondas::DBGridHistDblClick()
{
    // Copies the point's description into the filter without reloading; Enter or the search button
    // then runs the filter.
    if (!MSHIST->isEmpty())
        EdptRdHistFiltr->setText(MSHIST->value(QStringLiteral("DescLocal")).toString());
}

// Validation --------------------------------------------------------------------------------------

QList<RouteValidation::ListedReading> TFGestaoRondas::listedReadings() const
{
    QList<RouteValidation::ListedReading> listed;
    // Reads each row with valueAt, so the list's current reading does not move.
    listed.reserve(MSHIST->recordCount());
    for (int row = 0; row < MSHIST->recordCount(); ++row)
        listed << RouteValidation::ListedReading{
            MSHIST->valueAt(row, QStringLiteral("IdRondaPonto")).toInt(),
            MSHIST->valueAt(row, QStringLiteral("ApRondaNome")).toInt(),
            MSHIST->valueAt(row, QStringLiteral("DataPontoLido")).toDateTime(),
            MSHIST->valueAt(row, QStringLiteral("CodigoErro")).toInt()};
    return listed;
}

void TFGestaoRondas::BtValidarRondaClick()
{
    WaitScope wait(this);
    // Reset before validating; showValidation sets it again from the result.
    cPrimeiraLinha = true;
    const QDateTime start = periodStart();
    const QDateTime end = periodEnd();
    // The result carries the period, so its start, end and duration texts can be written even when
    // no reading matches.
    RouteValidation::Result result(start, end);
    struct Show { // the grid keeps the rows written so far, also after an error
        TFGestaoRondas *w;
        RouteValidation::Result &r;
        ~Show() { w->showValidation(r); }
    } show{this, result};
    // With no round listed, the route is loaded for id 0.
    const int roundId =
        MSQNomeRonda->recNo() >= 0 ? MSQNomeRonda->value(QStringLiteral("IdRegRdNome")).toInt() : 0;
    const QList<RouteValidation::RoutePoint> route =
        RouteValidation::loadRoute(*m_host.MSLigacaoBD(), roundId);
    // In the first-listed mode only the readings now listed, under every filter, are checked, and
    // the list then moves to the last matched row. Otherwise the period is queried directly,
    // whatever the list shows.
    if (CBFiltroValidRota->currentIndex() == int(RouteValidation::Mode::FirstListed)) {
        RouteValidation::validateAgainstList(route, roundId, listedReadings(), cArrayAvisos, result);
        if (result.lastFoundListRow >= 0)
            MSHIST->moveTo(result.lastFoundListRow);
    } else {
        RouteValidation::validateInPeriod(*m_host.MSLigacaoBD(), route, cIdInstalacaoSel, roundId,
                                          cArrayAvisos, result, start, end);
    }
}

void TFGestaoRondas::showValidation(const RouteValidation::Result &result)
{
    m_validationRows = result.rows;
    // The ValidationRow added here is what validationRows returns to the export when nothing was
    // found.
    if (m_validationRows.isEmpty())
        m_validationRows << ValidationRow(); // the grid keeps its first data row
    // Taken from the result, not from the padded list, so a lone blank row still counts as no row.
    cPrimeiraLinha = result.rows.isEmpty();
    fillSGRel();
    STHoraIniRonda->setText(result.startText());
    STHoraFimRonda->setText(result.endText());
    STTempoRonda->setText(result.durationText());
    LbUltPontoLido->setText(result.countText());
    STPntChecagem->setText(QString::number(result.points));
}

void TFGestaoRondas::fillSGRel()
{
    // clearContents deletes the old items, so each call builds every cell anew. Column 0 stays
    // empty. Column 1 holds the row's picture as user data and the status icon; a status other
    // than 0 to 2 gets a null pixmap and so no icon.
    SGRel->clearContents();
    SGRel->setRowCount(int(m_validationRows.size()));
    for (int r = 0; r < m_validationRows.size(); ++r) {
        const ValidationRow &row = m_validationRows[r];
        auto *status = new QTableWidgetItem;
        status->setData(Qt::UserRole, row.picture());
        status->setIcon(QIcon(StatusPictures::picture(row.status)));
        SGRel->setItem(r, 0, new QTableWidgetItem);
        SGRel->setItem(r, 1, status);
        SGRel->setItem(r, 2, new QTableWidgetItem(row.timeText));
        SGRel->setItem(r, 3, new QTableWidgetItem(row.desc));
        SGRel->setItem(r, 4, new QTableWidgetItem(row.problem));
        SGRel->setItem(r, 5, new QTableWidgetItem(row.statusText()));
    }
}
