#pragma once

class MainStatusBar;
class MdiTabSet;
class QComboBox;
class QFrame;
class QLabel;
class QMainWindow;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

// The main window's controls, laid out: the tab set at the top, the panel with the installation
// list and the session buttons, the client area with the child windows and the connection
// panels, the warnings panel, and the status bar.
struct TFMainUi {
    MdiTabSet *MDITab = nullptr;
    QFrame *Painel = nullptr;
    QComboBox *CBInstalacao = nullptr;
    QLabel *LbGrupo = nullptr;
    QLabel *StGrupo = nullptr;
    QPushButton *BtInicioSessao = nullptr;
    QPushButton *BtSairSessao = nullptr;
    QPushButton *BtAmbienteDeTrabalho = nullptr;
    QStackedWidget *AreaCliente = nullptr;
    QFrame *PainelLigarServ = nullptr;
    QFrame *PainelErroLigacao = nullptr;
    QLabel *LbErroLig = nullptr;
    QLabel *LbErroMotivo = nullptr; // the driver's reason for the last failure, one line
    QFrame *PainelJanelaAlarmes = nullptr;
    QTableWidget *DBGridAvisos = nullptr;
    MainStatusBar *StatusBar = nullptr;

    void setupUi(QMainWindow *window);

private:
    QFrame *buildPanel(QWidget *parent);
    QWidget *buildClientArea(QWidget *parent);
    QFrame *buildConnectionPanel(QWidget *parent, const char *name, int icon, const char *first,
                                 const char *second);
    QFrame *buildAlarmsPanel(QWidget *parent);
};
