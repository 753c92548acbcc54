#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// A question of several lines with "Sim" and "Não". The caller adds the lines to Msg and shows
// it modally; any way of closing it other than "Sim" counts as no. It frees itself on closing.
class TFJanelaPerguntaSimNao : public QDialog
{
    Q_OBJECT

public:
    explicit TFJanelaPerguntaSimNao(QWidget *parent);

    void addLine(const QString &line);
    QStringList lines() const;
    // Shows the question modally: true only for "Sim".
    bool ask();

    QPlainTextEdit *Msg;
    QPushButton *BtSim;
    QPushButton *BtNao;
};
