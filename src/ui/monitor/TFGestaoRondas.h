#pragma once

#include "core/monitor/ExportProgress.h"
#include "core/monitor/HistoryFilter.h"
#include "core/monitor/ProblemTable.h"
#include "core/monitor/ReadingRow.h"
#include "core/monitor/RouteValidation.h"
#include "core/monitor/ValidationRow.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QWidget>
#include <functional>

namespace xls
{
class Workbook;
}

class InstallationHeader;
class PhotoLabel;
class QChartView;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;
class Query;
class QueryGridModel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimeEdit;
class QWidget;
class SearchEdit;
class WindowHost;

// The monitoring window of one installation (menu code 1): its rounds, the readings of a period
// with filters and ordering, the photo and remark of the current reading, and the validation of a
// round against its route. The installation is the one selected when the window was created.
class TFGestaoRondas : public QWidget
{
    Q_OBJECT

public:
    explicit TFGestaoRondas(WindowHost &host, QWidget *parent = nullptr);
    ~TFGestaoRondas() override;

    // The validation grid's rows as the export writes them: at least one (never filled: empty).
    const QList<ValidationRow> &validationRows() const { return m_validationRows; }
    // The period of the four pickers, both ends included.
    QDateTime periodStart() const;
    QDateTime periodEnd() const;
    HistoryFilter historyFilter() const;
    const ProblemTable &problems() const { return cArrayAvisos; }
    QString TextoAviso(int code, bool wantText) const { return cArrayAvisos.TextoAviso(code, wantText); }

    void CarregarRondas();
    void CarregarHistorial();
    void MostrarFotoObs();
    void BtValidarRondaClick();
    void BtHojeClick();
    void BtOntemClick();
    void BtDiaAnteriorClick();
    void BtDiaSeguinteClick();
    void BtRefrescarHistClick() { CarregarHistorial(); }
    void DBGridHistDblClick();
    void FotoCtrlDblClick();
    void BtExpPrinterPntLidosClick();
    void BtExpPrinterValidacaoClick();
    void BtEnvEmailClick();
    void CBGrafControloClick();
    void BtCumprimentoClick();
    // New readings of these installations (the live pickup): a list that shows today runs again.
    void newReadings(const QSet<int> &installations);

private:
    int cIdInstalacaoSel = 0;
    bool cPrimeiraLinha = true;
    QStringList cDiasSemanaTxt; // index 1 (Sunday) to 7 (Saturday); index 0 unused
    ProblemTable cArrayAvisos;

    Query *MSQNomeRonda;
    Query *MSHIST;

    // top panel
    InstallationHeader *PainelCima;
    QPushButton *BtCumprimento; // the compliance window of this installation and period
    // period
    QDateEdit *EdDataFiltroInicial;
    QTimeEdit *EdHoraFiltroInicial;
    QDateEdit *EdDataFiltroFinal;
    QTimeEdit *EdHoraFiltroFinal;
    QPushButton *BtOntem;
    QPushButton *BtHoje;
    QPushButton *BtDiaAnterior;
    QPushButton *BtDiaSeguinte;
    // rounds
    QTableView *DBGridAreas;
    SearchEdit *EdProcNomeId;
    QPushButton *AdvGlowButton1;
    // readings
    QTableView *DBGridHist;
    QLabel *LbRegistos;
    QComboBox *CBTpProblemas;
    SearchEdit *EdptRdHistFiltr;
    QPushButton *BtProcuraListPnt;
    QComboBox *CBFiltroIdRotaSel;
    QComboBox *CBOrdenacao;
    QComboBox *CBAscDesc;
    QPushButton *BtRefrescarHist;
    QPushButton *BtExpPrinterPntLidos;
    // photo and remark
    PhotoLabel *FotoCtrl;
    QWidget *PainelObs;
    QLineEdit *EdObs;
    QPushButton *BtEnvEmail;
    QPlainTextEdit *MemoCorpoEMail;
    // validation
    QPushButton *BtValidarRonda;
    QComboBox *CBFiltroValidRota;
    QTableWidget *SGRel;
    QLabel *STHoraIniRonda;
    QLabel *STHoraFimRonda;
    QLabel *STTempoRonda;
    QLabel *LbUltPontoLido;
    QLabel *STPntChecagem;
    QPushButton *BtExpPrinterValidacao;
    // chart
    QCheckBox *CBGrafControlo;
    QWidget *PainelGrafCtrl;
    QChartView *Grafico;
    WindowHost &m_host;

    void buildControls();
    QWidget *buildTopPanel();
    QWidget *buildPeriod();
    QWidget *buildRoutes();
    QWidget *buildHistory();
    QWidget *buildPhotoRemarks();
    QWidget *buildValidation();
    QWidget *buildLegend();
    QWidget *buildChart();
    void giveChartRoom();
    void connectEvents();

    void CarregarProblemas();
    void MSQNomeRondaAfterScroll();
    void MSHISTCalcFields(Query &row);
    void setDays(const QDate &start, const QDate &end);
    void setPeriodTimes(const QTime &start, const QTime &end);
    void showValidation(const RouteValidation::Result &result);
    void fillSGRel();
    QList<RouteValidation::ListedReading> listedReadings() const;
    ReadingRow listedRow(int row) const;
    QString templatePath(const char *name) const;
    QString proposedName(const QString &prefix) const;
    void saveWorkbook(const QString &path,
                      const std::function<void(xls::Workbook &, const ExportProgress &)> &fill,
                      const char *templateName);
    void connectOutputEvents();
    void connectComplianceEvents();

    QueryGridModel *m_rondasModel;
    QueryGridModel *m_histModel;
    QList<ValidationRow> m_validationRows{ValidationRow()};
    QBarSet *m_bars = nullptr;
    QBarCategoryAxis *m_days = nullptr;
    QValueAxis *m_counts = nullptr;
};
