#pragma once

#include "core/users/UserScope.h"

#include <QWidget>

class InstallationHeader;
class Query;
class QueryGridModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TFParUtilizadoresEditar;
class WindowHost;

// The users of the group (group scope) or of the selected installation, with the profile of
// their link, searched by name and ordered by name or key. An administrator sees and edits every
// user of the scope and creates and removes users; anyone else sees and edits his own row only.
class TFParUtilizadores : public QWidget
{
    Q_OBJECT

public:
    explicit TFParUtilizadores(WindowHost &host, QWidget *parent = nullptr);

    void CarregarUtilizadores();
    void BtRefrescarClick();
    void EdProcuraUTClickBtn();
    void BtInserirClick();
    void BtAlterarClick();
    void BtRemoverClick();

    // The user of the list's current row (cIdRegActual).
    int currentUserId() const { return cIdRegActual; }

private:
    InstallationHeader *PainelCima;
    QTableView *DBGrid;
    QPushButton *BtInserir;
    QPushButton *BtAlterar;
    QPushButton *BtRemover;
    QLineEdit *EdProcuraUT;
    QComboBox *CBOrdenacao;
    QComboBox *CBAscDesc;
    Query *MSQueryUtilizadores;

    int cIdRegActual = 0;
    int cIdInstalacaoSel = 0;

    void MSQueryUtilizadoresCalcFields(Query &query);
    void GravarUtilizador(const TFParUtilizadoresEditar &editor);
    void buildControls();
    QWidget *buildTopPanel();
    QWidget *buildBottomPanel();

    WindowHost &m_host;
    UserScope m_scope;
    QueryGridModel *m_model;
};
