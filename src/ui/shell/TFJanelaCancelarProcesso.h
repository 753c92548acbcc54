#pragma once

#include <QDialog>

class CircularProgress;
class QLabel;
class QPushButton;
class QTimer;

// The progress window of a long loop, with its cancel button. Creating one clears
// ProcessoCancelado; the cancel button sets it, and the caller's loop stops before its next
// step. The caller writes each step into LbIndex, lets pending events run, and frees the window.
class TFJanelaCancelarProcesso : public QDialog
{
    Q_OBJECT

public:
    explicit TFJanelaCancelarProcesso(QWidget *parent);

    static bool ProcessoCancelado;

    CircularProgress *AdvEstadoProcesso;
    QLabel *LbIndex;
    QPushButton *BtCancelarProcesso;
    QTimer *TimerJanela;

protected:
    // The Escape key cancels, as the button does.
    void reject() override { BtCancelarProcessoClick(); }

private:
    void BtCancelarProcessoClick();
    void TimerJanelaTimer();
};
