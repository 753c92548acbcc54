/*
 * A stay-on-top progress window with a step label and a Cancelar button for stopping a long
 * process. Cancelling sets the class-wide ProcessoCancelado flag, stops the animation and hides
 * the window. Because the flag is static, other code can read it without a pointer to the window.
 * The indicator advances once a second on TimerJanela, and setStep replaces the label text.
 */
#include "ui/shell/TFJanelaCancelarProcesso.h"

#include "ui/shell/CircularProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

// There is one flag shared by every instance, not one per window.
bool TFJanelaCancelarProcesso::ProcessoCancelado = false;

TFJanelaCancelarProcesso::TFJanelaCancelarProcesso(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      AdvEstadoProcesso(new CircularProgress(this)), LbIndex(new QLabel(QStringLiteral("--"), this)),
      BtCancelarProcesso(new QPushButton(QStringLiteral("Cancelar"), this)), TimerJanela(new QTimer(this))
{
    // Each new window clears the flag, so a cancel from an earlier run does not carry over.
    ProcessoCancelado = false;
    setObjectName(QStringLiteral("TFJanelaCancelarProcesso"));
    setWindowTitle(QStringLiteral("----"));
    AdvEstadoProcesso->setObjectName(QStringLiteral("AdvEstadoProcesso"));
    AdvEstadoProcesso->setPosition(5);
    LbIndex->setObjectName(QStringLiteral("LbIndex"));
    LbIndex->setAlignment(Qt::AlignCenter);
    LbIndex->setMinimumWidth(160);
    BtCancelarProcesso->setObjectName(QStringLiteral("BtCancelarProcesso"));
    TimerJanela->setObjectName(QStringLiteral("TimerJanela"));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ImagemProcesso"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(AdvEstadoProcesso);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(LbIndex);
    layout->addWidget(BtCancelarProcesso, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtCancelarProcesso, &QPushButton::clicked, this,
            &TFJanelaCancelarProcesso::BtCancelarProcessoClick);
    TimerJanela->setInterval(1000);
    connect(TimerJanela, &QTimer::timeout, this, &TFJanelaCancelarProcesso::TimerJanelaTimer);
    TimerJanela->start();
}

void TFJanelaCancelarProcesso::BtCancelarProcessoClick()
{
    ProcessoCancelado = true;
    TimerJanela->stop();
    // The window is only hidden: the object stays alive, and the flag stays set until the next
    // window is built.
    hide();
}

void TFJanelaCancelarProcesso::setStep(const QString &text)
{
    LbIndex->setText(text);
}

void TFJanelaCancelarProcesso::TimerJanelaTimer()
{
    const int next = AdvEstadoProcesso->position() + 5;
    // Steps by 5 from 5 up to 85, then back to 5. That makes 17 positions, one per second.
    AdvEstadoProcesso->setPosition(next >= 90 ? 5 : next);
}
