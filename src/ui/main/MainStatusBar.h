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

    void setConnectionStatus(const QString &text);
    QString connectionStatus() const;

    QLabel *PainelEstadoLigacao;
    QLabel *PainelData;
    QLabel *PainelHora;
    QProgressBar *PainelProgresso;
    QLabel *PainelNum;
    QLabel *PainelCaps;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *createPanel(const char *name, const QString &text, int width);
    void showTime();
    void showLocks();

    QTimer *m_clock;
    bool m_num = false;
    bool m_caps = false;
};
