#pragma once

#include <QWidget>
#include <functional>

class MessageDialog;
struct GridColumn;
class InstallationHeader;
class TFParametrizNomeRd;
class TFParametrizRdPnt;
class Query;
class QueryGridModel;
class RoundConfigStore;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;
class SearchEdit;
class WindowHost;

// The round configuration window ("Parametrização rondas") of one installation, the one selected
// in the main window when it was opened: its states and warnings, its round points, its rounds
// and the route of each round, on three pages. Every change is written when it is made.
class TFParametrizRondas : public QWidget
{
    Q_OBJECT

public:
    explicit TFParametrizRondas(WindowHost &host, QWidget *parent = nullptr);

    // States and warnings.
    void CarregarEstados();
    void BtAlterarEstClick();
    // Round points.
    void CarregarPontos();
    void BtInserirPRClick();
    void BtAlterarPRClick();
    void BtRemoverPRClick();
    // Rounds.
    void CarregarRondas();
    void BtInserirRIdClick();
    void BtAlterarRIdClick();
    void BtRemoverRIdClick();
    void MSQNomeRondaAfterScroll();
    // The route of the current round.
    void CarregarPntRdDisp();
    void CarregarPntVisitar();
    void BtInserirPntRondaClick();
    void BtApagarClick();
    void DBAdvGrid2ClickCell(int row, int column);

    // The installation the window works on, chosen when it was opened (cIdInstalacaoSel).
    int installationId() const { return cIdInstalacaoSel; }

private:
    int cIdInstalacaoSel;
    int cIdRegActual = 0;

    Query *MSEst;
    Query *MSPR;
    Query *MSQNomeRonda;
    Query *MSQPntValid;

    InstallationHeader *PainelCima = nullptr;
    QTabWidget *Pagina = nullptr;

    QWidget *PaginaParRondas = nullptr;
    QLabel *LbAvisos = nullptr;
    QTableView *DBGridEst = nullptr;
    QPushButton *BtAlterarEst = nullptr;

    QWidget *PaginaRondas = nullptr;
    QLabel *LbPRonda = nullptr;
    QTableView *DBGridPR = nullptr;
    QPushButton *BtInserirPR = nullptr;
    QPushButton *BtAlterarPR = nullptr;
    QPushButton *BtRemoverPR = nullptr;

    QWidget *AdvSmoothTabPage1 = nullptr;
    QLabel *LbAreas = nullptr;
    SearchEdit *EdProcNomeId = nullptr;
    QPushButton *BtProcuraIdRota = nullptr;
    QTableView *DBGridAreas = nullptr;
    QPushButton *BtInserirRId = nullptr;
    QPushButton *BtAlterarRId = nullptr;
    QPushButton *BtRemoverRId = nullptr;

    QWidget *PainelPnts = nullptr;
    QLabel *Label1 = nullptr;
    SearchEdit *EdPntRDDescLocProc = nullptr;
    QPushButton *BtProcuraPntRdDisp = nullptr;
    QTableView *DBAdvGrid1 = nullptr;
    QPushButton *BtInserirPntRonda = nullptr;
    QLabel *LbRondaId = nullptr;
    QLabel *LbPntRonda = nullptr;
    QTableView *DBAdvGrid2 = nullptr;
    QPushButton *BtApagar = nullptr;
    QPushButton *BtRefrescarPntVisitar = nullptr;

    // Layout, one piece per page.
    void buildControls();
    QWidget *buildTopBar();
    QWidget *buildStatesPage();
    QWidget *buildPointsPage();
    QWidget *buildRoutesPage();
    QWidget *buildRoutePanel();
    QTableView *buildGrid(const char *name, Query *query, const QList<GridColumn> &columns, int stretch);
    QPushButton *buildButton(const char *name, const QString &text, QWidget *parent);
    void connectEvents();

    // The writes of the window's installation.
    RoundConfigStore store() const;
    void openStates();
    void PaginaChanging(int ToPage);
    void GravarPonto(const TFParametrizRdPnt &dialog);
    void GravarRonda(const TFParametrizNomeRd &dialog);
    // Reruns the rounds list and keeps the round with the key current; the route panel follows.
    void reopenRounds(int key);
    bool refuseEmpty(const Query *query, const QString &message);
    // Runs a write; when its row (or the row it refers to) was removed by another copy meanwhile,
    // runs `reload` before the error goes on to be shown.
    static void reloadWhenGone(const std::function<void()> &write, const std::function<void()> &reload);
    int roundAtCursor() const;

    WindowHost &m_host;
    MessageDialog *m_janelaOK;
    QString m_installationName;
    bool m_roundsScrollDetached = false;
};
