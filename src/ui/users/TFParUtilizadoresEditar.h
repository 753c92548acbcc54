#pragma once

#include "core/users/UserData.h"

#include <QDialog>
#include <functional>

class MessageDialog;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The user editor ("gestão de utilizadores"): name, masked password, e-mail and profile. "Gravar"
// ends with yes only when the checks pass; their message shows in JanelaOK and the dialog stays.
class TFParUtilizadoresEditar : public QDialog
{
    Q_OBJECT

public:
    TFParUtilizadoresEditar(MessageDialog *janelaOK, QWidget *parent);

    void BtGravarClick();
    // Run by "Gravar" while the dialog is open: when it fails, the error is shown and the dialog
    // stays open with what was typed, to retry or cancel; when the user is gone, it closes.
    void setSave(std::function<void()> save) { m_save = std::move(save); }

    UserData user() const;
    void setUser(const UserData &user);
    // The chosen profile; -1 when none is chosen (a link outside the three profiles).
    int estado() const;
    void setEstado(int estado);
    void setProfileEnabled(bool enabled);

private:
    QLabel *LbNome;
    QLineEdit *EdNomeUtilizador;
    QPushButton *BtNomeUtilizador;
    QLabel *Label2;
    QLineEdit *EdPassword;
    QPushButton *BtPassword;
    QLabel *Label3;
    QLineEdit *EdEmail;
    QPushButton *BtEmail;
    QGroupBox *RGEstado;
    QPushButton *BtGravar;
    QPushButton *BtCancelar;

    QPushButton *clearButton(QLineEdit *edit, const QString &name);
    QGroupBox *buildProfile();

    MessageDialog *m_janelaOK;
    std::function<void()> m_save;
    QButtonGroup *m_estados;
};
