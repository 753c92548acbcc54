#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The application parameters window (menu code 6): one text field for the application's
// identification. It stores nothing: "Gravar" has no action.
class TFParametrizarAplicacao : public QWidget
{
    Q_OBJECT

public:
    explicit TFParametrizarAplicacao(QWidget *parent = nullptr);

private:
    QLabel *LbNome;
    QLineEdit *EdNomeBaseDados;
    QPushButton *BtNomeBaseDados;
    QPushButton *BtPainelGravar;
    QPushButton *BtPainelCancelar;
    QPushButton *BtFechar;

    QWidget *buildTopPanel();
};
