#pragma once

#include <QObject>
#include <functional>

class MessageDialog;
class QFrame;
class QPushButton;
class QTableWidget;
class WarningStore;

// The main window's warnings panel PainelJanelaAlarmes at work: DBGridAvisos shows the store's
// rows ("data", "descrição", "modulo", "Rec"), "reconhecer" marks the current row acknowledged
// with the user and the time, "apagar" removes the acknowledged rows, the four buttons move
// through the rows, and "Jan. avisos" asks for the compliance window.
class WarningsPanel : public QObject
{
    Q_OBJECT

public:
    // `user` gives the logged-in user's name, empty when nobody is logged in.
    WarningsPanel(QFrame *painel, WarningStore &store, MessageDialog *janelaOK, std::function<QString()> user,
                  QObject *parent = nullptr);

    // Shows the store's rows again, keeping the current row where it can.
    void showWarnings();
    void BtReconhecerClick();
    void BtApagarClick();

signals:
    void complianceWindowAsked();

private:
    void moveTo(int row);
    void enableButtons();

    QTableWidget *DBGridAvisos;
    QPushButton *BtJanAvisos;
    QPushButton *BtReconhecer;
    QPushButton *BtApagar;
    WarningStore &m_store;
    MessageDialog *m_janelaOK;
    std::function<QString()> m_user;
};
