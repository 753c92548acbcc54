#pragma once

#include <QDialog>

class CircularProgress;
class QLabel;
class QPushButton;
class QTimer;

// The progress window of a long loop, with its cancel button. Creating one clears
// ProcessoCancelado; the cancel button sets it, and the caller's loop stops before its next
// step. The caller shows each step (setStep), lets pending events run, and frees the window.
class TFJanelaCancelarProcesso : public QDialog
{
    Q_OBJECT

public:
    explicit TFJanelaCancelarProcesso(QWidget *parent);

    static bool ProcessoCancelado;

    // The text of the step the loop is at, under the indicator.
    void setStep(const QString &text);

protected:
    // The Escape key cancels, as the button does.
    void reject() override { BtCancelarProcessoClick(); }

private:
    CircularProgress *AdvEstadoProcesso;
    QLabel *LbIndex;
    QPushButton *BtCancelarProcesso;
    QTimer *TimerJanela;

    void BtCancelarProcessoClick();
    void TimerJanelaTimer();
};
