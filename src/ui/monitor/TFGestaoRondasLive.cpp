// The monitoring window and the compliance of rounds: the live pickup's new readings, and the
// compliance window of this installation and period.
#include "core/util/Clock.h"
#include "ui/common/InstallationHeader.h"
#include "ui/common/WindowHost.h"
#include "ui/compliance/LiveReadings.h"
#include "ui/compliance/TFCumprimentoRondas.h"
#include "ui/monitor/TFGestaoRondas.h"
#include "ui/shell/ErrorDisplay.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "core/db/Query.h"

void TFGestaoRondas::connectComplianceEvents()
{
    connect(BtCumprimento, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFGestaoRondas::BtCumprimentoClick));
    connect(&LiveReadings::instance(), &LiveReadings::arrived, this, &TFGestaoRondas::newReadings);
}

void TFGestaoRondas::BtCumprimentoClick()
{
    const QString installation = PainelCima->installation()->text();
    auto *window = new TFCumprimentoRondas(m_host, cIdInstalacaoSel, installation,
                                           EdDataFiltroInicial->date(), EdDataFiltroFinal->date());
    // Its tab names the installation, as the tab of one opened from the menu does.
    window->setWindowTitle(window->windowTitle() + QStringLiteral(" - ") + installation);
    m_host.addWindow(window);
}

// The list is run again on the same reading and at the same scroll position, so that an operator
// who looks at a reading keeps it in sight.
void TFGestaoRondas::newReadings(const QSet<int> &installations)
{
    const QDate today = Clock::today();
    if (!installations.contains(cIdInstalacaoSel) || periodStart().date() > today ||
        periodEnd().date() < today)
        return;
    const QString key = QStringLiteral("IdRegRdHist");
    const QVariant current = MSHIST->recNo() >= 0 ? MSHIST->value(key) : QVariant();
    const int scroll = DBGridHist->verticalScrollBar()->value();
    ErrorDisplay::run([&] {
        CarregarHistorial();
        if (current.isValid())
            MSHIST->locate(key, current);
    });
    DBGridHist->verticalScrollBar()->setValue(scroll);
}
