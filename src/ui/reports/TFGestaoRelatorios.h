#pragma once

#include "core/reports/StateEntry.h"

#include <QStringList>
#include <QWidget>

class InstallationHeader;
class QLabel;
class QPushButton;
class QScrollArea;
class WindowHost;

// The reports window of the installation selected when it was opened: its active warning states,
// loaded once, and the button of the analysis of the last 28 days per day and per state.
class TFGestaoRelatorios : public QWidget
{
    Q_OBJECT

public:
    explicit TFGestaoRelatorios(WindowHost &host, QWidget *parent = nullptr);

    void BtAnaliseSemanalEstClick();

    // What the window loaded when it opened: its installation (cIdInstalacaoSel), the states
    // table (cArrayAvisos, cTotalEstados) and the weekday letters (cDiasSemanaTxt).
    int installationId() const { return cIdInstalacaoSel; }
    const StateTable &states() const { return cArrayAvisos; }
    int stateCount() const { return cTotalEstados; }
    const QStringList &weekdayLetters() const { return cDiasSemanaTxt; }

private:
    int cIdInstalacaoSel = 0;
    // Entry 0 stands for the readings without problem; entries 1 to cTotalEstados are the
    // active states, however many.
    StateTable cArrayAvisos;
    int cTotalEstados = 0;
    QStringList cDiasSemanaTxt; // 1 (Sunday) to 7 (Saturday)

    InstallationHeader *PainelCima;
    QScrollArea *ScrollBox1;
    QPushButton *BtAnaliseSemanalEst;

    QScrollArea *buildScrollBox();

    WindowHost &m_host;
};
