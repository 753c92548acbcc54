#pragma once

#include "ui/config/EditDialog.h"

// The round dialog: a round's name and its maximum duration in minutes.
class TFParametrizNomeRd : public EditDialog
{
    Q_OBJECT

public:
    TFParametrizNomeRd(const QString &installation, MessageDialog *janelaOK, QWidget *parent);

    QString nomeId() const;
    // The minutes the time field holds (RoundTime).
    int tempo() const;
    void setRound(const QString &nomeId, int tempo);

protected:
    bool check() override;
    // The time field's key filter: digits, backspace, enter and escape pass; any other character
    // is discarded with the system's warning beep.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *LbNome;
    QLineEdit *EdNomeId;
    QLabel *Label1;
    QLineEdit *EdTempo;
};
