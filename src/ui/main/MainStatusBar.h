#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;
class QTimer;

// The main window's status bar: the connection status in its first panel, then the date, the
// time, a progress bar, and the NUM and CAPS lock states, which it keeps itself.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit MainStatusBar(QWidget *parent);

    void setEstadoLigacao(const QString &text);
    QString estadoLigacao() const;

    QLabel *PainelEstadoLigacao;
    QLabel *PainelData;
    QLabel *PainelHora;
    QProgressBar *PainelProgresso;
    QLabel *PainelNum;
    QLabel *PainelCaps;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *criarPainel(const char *name, const QString &text, int width);
    void mostrarHora();
    void mostrarBloqueios();

    QTimer *m_clock;
    bool m_num = false;
    bool m_caps = false;
};
