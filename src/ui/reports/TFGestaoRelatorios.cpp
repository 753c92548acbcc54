/*
 * Reports window for one installation. The constructor shows the session's selected installation,
 * loads that installation's active warning states and the weekday letters once, and connects the
 * analysis button. The click handler asks where to save and builds the weekly analysis under a
 * cancellable progress window. It then opens the saved workbook. The id and the states come only
 * from the constructor, so the window reports on the installation chosen when it opened.
 */
#include "ui/reports/TFGestaoRelatorios.h"

#include "core/db/Query.h"
#include "core/reports/ActiveStates.h"
#include "core/reports/AnalysisPeriod.h"
#include "core/reports/WeeklyAnalysis.h"
#include "core/session/Session.h"
#include "core/util/Clock.h"
#include "ui/common/InstallationHeader.h"
#include "ui/common/ProgressStep.h"
#include "ui/common/SaveFileDialog.h"
#include "ui/common/WindowHost.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/TFJanelaCancelarProcesso.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

TFGestaoRelatorios::TFGestaoRelatorios(WindowHost &host, QWidget *parent)
    : QWidget(parent), PainelCima(new InstallationHeader(InstallationHeader::CancelAndClose, this)),
      BtAnaliseSemanalEst(new QPushButton(QStringLiteral("Análise/estados"), this)), m_host(host)
{
    setObjectName(QStringLiteral("TFGestaoRelatorios"));
    setWindowTitle(QStringLiteral("Relatórios"));
    setAttribute(Qt::WA_DeleteOnClose);
    ScrollBox1 = buildScrollBox();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PainelCima);
    layout->addWidget(ScrollBox1, 1);

    // The id is read once here; a later change of the session's selection does not reach this
    // window.
    cIdInstalacaoSel = PainelCima->showSelection(host.session()).id;
    cArrayAvisos = ActiveStates::load(*m_host.MSLigacaoBD(), cIdInstalacaoSel);
    // Entry 0 is the readings without problem, so it is not counted: a table of 4 entries gives 3
    // states. An empty table gives -1.
    cTotalEstados = int(cArrayAvisos.size()) - 1;
    cDiasSemanaTxt = AnalysisPeriod::weekdayLetters();

    connect(BtAnaliseSemanalEst, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFGestaoRelatorios::BtAnaliseSemanalEstClick));
}

QScrollArea *TFGestaoRelatorios::buildScrollBox()
{
    auto *box = new QScrollArea(this);
    box->setObjectName(QStringLiteral("ScrollBox1"));
    auto *content = new QWidget(box);
    BtAnaliseSemanalEst->setObjectName(QStringLiteral("BtAnaliseSemanalEst"));
    BtAnaliseSemanalEst->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BtAnaliseSemanalEst->setIconSize(QSize(48, 48));
    BtAnaliseSemanalEst->setMinimumSize(160, 90);
    BtAnaliseSemanalEst->setStatusTip(QStringLiteral("Análise/estados"));
    auto *layout = new QHBoxLayout(content);
    layout->addWidget(BtAnaliseSemanalEst, 0, Qt::AlignTop);
    layout->addStretch();
    box->setWidget(content);
    box->setWidgetResizable(true);
    return box;
}

// The workbook of the last 28 days. An existing file of the chosen name stays as it was until
// the new workbook is complete; an error on the way leaves it untouched.
void TFGestaoRelatorios::BtAnaliseSemanalEstClick()
{
    // With no active states (a count of 0 or -1) the click does nothing.
    if (cTotalEstados < 1)
        return;
    const QString dir = m_host.session().context().DirAplicacao;
    const QString fileName = SaveFileDialog::ask(this, WeeklyAnalysis::proposedFileName({}, Clock::now()),
                                                 QStringLiteral("xls"), QStringLiteral("xls|*.xls"));
    // An empty name means the save dialog was dismissed, and nothing is built.
    if (fileName.isEmpty())
        return;

    WeeklyAnalysis analysis(*m_host.MSLigacaoBD(),
                            {cIdInstalacaoSel, PainelCima->installation()->text(), cArrayAvisos,
                             Clock::today(), Clock::today(), WeeklyAnalysis::templatePath(dir)});
    {
        const std::unique_ptr<TFJanelaCancelarProcesso> progress(new TFJanelaCancelarProcesso(this));
        progress->show();
        analysis.setStep(ProgressStep(*progress));
        analysis.build();
    }
    analysis.saveAs(fileName);
    // Excel is asked to open the workbook only if the file exists after saving.
    if (QFile::exists(fileName))
        m_host.ShellOpenFile(this, QStringLiteral("EXCEL.EXE"), fileName, QString());
}
