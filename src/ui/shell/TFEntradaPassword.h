#pragma once

#include <QDialog>

class Connection;
class Query;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
struct SessionContext;

// The login: the user picks his name among the users of the scope whose profile is above 0 and
// types his password (compared without regard to letter case). On success the dialog stamps the
// user's DataEntrada, records him in the session and ends with yes. It frees itself on closing.
class TFEntradaPassword : public QDialog
{
    Q_OBJECT

public:
    // The name list before it is filled, and when the scope has no user to list.
    static constexpr const char *EmptyList = "-??\?\?-";

    TFEntradaPassword(Connection *connection, SessionContext &session, int idInstalacaoSel, QWidget *parent);

    void BtValidarPasswordClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    QComboBox *CBNomeUtiliz;
    QLineEdit *EdPassword;
    QPushButton *BtValidarPassword;
    QPushButton *BtCancelar;
    QLabel *ImagemBtFechar;
    QLabel *LbHoraData;
    QLabel *LbVersao;
    QTimer *TimerPassWord;
    Query *MSQUtilizadores;

    void buildControls();
    void CarregarUtilizadores(int idInstalacaoSel);
    bool ValidarPassword();
    void MostrarHoraData();
    void setPasswordColor(const QColor &color);

    SessionContext &m_session;
};
