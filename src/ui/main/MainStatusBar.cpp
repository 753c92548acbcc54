/*
 * Builds the main window's status bar out of framed labels and a progress bar, added left to right
 * in the order they are created. A one-second timer rewrites the date and time panels from
 * Clock::now. An event filter installed on the whole application reads the lock states from every
 * key press and greys out the NUM or CAPS panel when that lock is off. The connection panel holds
 * whatever text its owner sets.
 */
#include "ui/main/MainStatusBar.h"

#include "core/util/Clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

MainStatusBar::MainStatusBar(QWidget *parent) : QStatusBar(parent), m_clock(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    PainelEstadoLigacao = createPanel("PainelEstadoLigacao", QStringLiteral("OffLine"), 80);
    PainelData = createPanel("PainelData", QString(), 90);
    PainelHora = createPanel("PainelHora", QString(), 70);
    PainelProgresso = new QProgressBar(this);
    PainelProgresso->setObjectName(QStringLiteral("PainelProgresso"));
    PainelProgresso->setTextVisible(false);
    PainelProgresso->setFixedWidth(120);
    PainelProgresso->setValue(0);
    PainelNum = createPanel("PainelNum", QStringLiteral("NUM"), 50);
    PainelCaps = createPanel("PainelCaps", QStringLiteral("CAPS"), 50);
    addWidget(PainelEstadoLigacao);
    addWidget(PainelData);
    addWidget(PainelHora);
    addWidget(PainelProgresso);
    addWidget(PainelNum);
    addWidget(PainelCaps);

    // Filled once here so the panels are not blank before the first tick; both locks show as off
    // until the first key press.
    showTime();
    showLocks();
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainStatusBar::showTime);
    m_clock->start();
    qApp->installEventFilter(this);
}

QLabel *MainStatusBar::createPanel(const char *name, const QString &text, int width)
{
    auto *panel = new QLabel(text, this);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(width);
    return panel;
}

void MainStatusBar::setConnectionStatus(const QString &text)
{
    PainelEstadoLigacao->setText(text);
}

QString MainStatusBar::connectionStatus() const
{
    return PainelEstadoLigacao->text();
}

void MainStatusBar::showTime()
{
    const QDateTime now = Clock::now();
    PainelData->setText(now.toString(QStringLiteral("dd.MM.yyyy")));
    PainelHora->setText(now.toString(QStringLiteral("hh:mm:ss")));
}

void MainStatusBar::showLocks()
{
    PainelNum->setEnabled(m_num);
    PainelCaps->setEnabled(m_caps);
}

// The lock states travel with every key event on X11 (lock mask 0x2, NumLock on mod2 0x10); a
// lock key's own press still carries the state from before it.
bool MainStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses aimed at widgets count. A press passed on to parent widgets runs through here
    // again, but each pass recomputes both flags from the same state, so the result does not
    // change.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const quint32 state = key->nativeModifiers();
        m_caps = (state & 0x2) != 0;
        m_num = (state & 0x10) != 0;
        // Example: with Caps off and CapsLock pressed, the state lacks the Caps bit, so m_caps is
        // false and the toggle makes it true.
        if (key->key() == Qt::Key_CapsLock)
            m_caps = !m_caps;
        if (key->key() == Qt::Key_NumLock)
            m_num = !m_num;
        showLocks();
    }
    return QStatusBar::eventFilter(watched, event);
}
