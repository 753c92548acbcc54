#pragma once

#include "core/compliance/RoundRun.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class WindowHost;

// The compliance window of one installation: the runs of its rounds in a period of whole days,
// one row a run with its status in colour and its figures, filtered by round and by status; the
// selected run's readings and missed points, and the route validation of its round over the
// run's time. Opened from the warnings panel's "Jan. avisos" for the installation selected in
// the main window, or from the monitoring window for its installation and period. While it shows
// today it follows the new readings of its installation.
class TFCumprimentoRondas : public QWidget
{
    Q_OBJECT

public:
    explicit TFCumprimentoRondas(WindowHost &host, QWidget *parent = nullptr);
    // For an installation and a period's days (the monitoring window's).
    TFCumprimentoRondas(WindowHost &host, int installation, const QString &name, const QDate &first,
                        const QDate &last, QWidget *parent = nullptr);

    int cIdInstalacaoSel = 0;

    // The runs of the period, then the filters applied.
    void loadRuns();
    void showRuns();
    void showReadings();
    void BtValidarRondaClick();
    void BtHojeClick();

    const QList<RoundRun> &runs() const { return m_runs; }
    // The runs the grid shows, in its order.
    const QList<int> &shownRuns() const { return m_shown; }

private:
    void buildControls(const QString &installation);
    QWidget *buildTopPanel(const QString &installation);
    QWidget *buildRuns();
    QWidget *buildDetail();
    void connectEvents();
    void fillRoundFilter();
    void newReadings(const QSet<int> &installations);
    QDateTime periodStart() const;
    QDateTime periodEnd() const; // not included
    const RoundRun *currentRun() const;

    WindowHost &m_host;
    QList<RoundRun> m_runs;
    QList<int> m_shown;

    QLabel *LbInstalacao = nullptr;
    QDateEdit *EdDataInicial = nullptr;
    QDateEdit *EdDataFinal = nullptr;
    QPushButton *BtHoje = nullptr;
    QPushButton *BtRefrescar = nullptr;
    QComboBox *CBFiltroRonda = nullptr;
    QComboBox *CBFiltroEstado = nullptr;
    QPushButton *BtPainelCancelar = nullptr;
    QLabel *LbExecucoes = nullptr;
    QTableWidget *SGExecucoes = nullptr;
    QTableWidget *SGLeituras = nullptr;
    QLabel *LbEmFalta = nullptr;
    QPushButton *BtValidarRonda = nullptr;
    QTableWidget *SGValidacao = nullptr;
    QLabel *LbValidacao = nullptr;
};
