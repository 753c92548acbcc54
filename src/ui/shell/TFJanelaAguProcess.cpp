/*
 * A small fixed-size wait window whose circular indicator advances by itself on a 50 ms timer from
 * construction on. showNow shows the window and repaints it at once, so it appears even when the
 * caller then blocks the event loop with its work.
 */
#include "ui/shell/TFJanelaAguProcess.h"

#include "ui/shell/CircularProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

TFJanelaAguProcess::TFJanelaAguProcess(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      AdvEstadoProcesso(new CircularProgress(this)), m_animation(new QTimer(this))
{
    setObjectName(QStringLiteral("TFJanelaAguProcess"));
    setWindowTitle(QStringLiteral("..."));
    AdvEstadoProcesso->setObjectName(QStringLiteral("AdvEstadoProcesso"));
    AdvEstadoProcesso->setPosition(5);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ImagemEspera"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(AdvEstadoProcesso);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_animation->setInterval(50);
    connect(m_animation, &QTimer::timeout, this, &TFJanelaAguProcess::advance);
    m_animation->start();
}

void TFJanelaAguProcess::showNow()
{
    show();
    repaint();
}

void TFJanelaAguProcess::advance()
{
    // Steps by 5 from 5 up to 95, then back to 5. That makes 19 positions, so one loop takes about
    // 0.95 s at 50 ms each.
    AdvEstadoProcesso->setPosition(AdvEstadoProcesso->position() >= 95 ? 5
                                                                       : AdvEstadoProcesso->position() + 5);
}
