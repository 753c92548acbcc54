#pragma once

#include <QDialog>

class CircularProgress;
class QTimer;

// The wait window shown around one query: an animated circular indicator and a picture. The
// caller shows it without blocking, repaints it, runs the work, then hides and frees it.
class TFJanelaAguProcess : public QDialog
{
    Q_OBJECT

public:
    explicit TFJanelaAguProcess(QWidget *parent);

    // Shows the window and paints it at once.
    void showNow();

    CircularProgress *AdvEstadoProcesso;

private:
    void advance();

    QTimer *m_animation;
};
