#pragma once

#include <QWidget>

class QToolButton;

// The workspace: one large button per function. Each button asks the main window to open its
// window by menu code; "saida" asks it to end the program.
class TFAmbienteTrabalho : public QWidget
{
    Q_OBJECT

public:
    explicit TFAmbienteTrabalho(QWidget *parent = nullptr);

    QToolButton *BtGestaoRondas;
    QToolButton *BtParRondas;
    QToolButton *BtUtilizadores;
    QToolButton *BtRelatorios;
    QToolButton *BtParAplicacao;
    QToolButton *BtSaida;
    QToolButton *BtFechar;

signals:
    void menuPressed(int pEscolha);
    void exitPressed();

private:
    QToolButton *buildButton(const char *name, const QString &badge, int icon);
    QWidget *buildTopPanel();
};
