/*
 * Replaces Qt's abort, when no display can be opened, with one line on stderr and exit code 2.
 * missingReason judges from the environment alone. Between guardStart and endGuard, a file-level
 * handler queues Qt's non-fatal messages and turns a fatal one into report plus exit. endGuard
 * puts the earlier handler back and replays the queue in order.
 */
#include "ui/shell/DisplayCheck.h"

#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{

QtMessageHandler previousHandler = nullptr;

// Qt's warnings while the display is opened, held back: when it cannot be opened they would add
// English lines around the one that says so; otherwise they are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage> held;

void duringStart(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The context is dropped here, so replayed messages carry no file or line.
    if (type != QtFatalMsg) {
        held << HeldMessage{type, message};
        return;
    }
    const QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
    DisplayCheck::report(
        QStringLiteral("não foi possível abrir o ecrã \"%1\" (plataforma %2)")
            .arg(display, qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("por omissão"))));
    // _Exit skips atexit handlers and the static destructors of the half-started program.
    std::_Exit(DisplayCheck::ExitCode);
}

} // namespace

QString DisplayCheck::missingReason()
{
    // Only the part before the first colon counts, so "xcb:opt" compares as "xcb".
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform == QLatin1String("xcb") && !x11)
        return QStringLiteral("QT_QPA_PLATFORM=xcb e a variável DISPLAY não está definida");
    if (platform.isEmpty() && !x11 && !wayland)
        return QStringLiteral("nem DISPLAY nem WAYLAND_DISPLAY estão definidas (para correr sem janelas: "
                              "QT_QPA_PLATFORM=offscreen)");
    return {};
}

void DisplayCheck::guardStart()
{
    previousHandler = qInstallMessageHandler(duringStart);
}

void DisplayCheck::endGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &m : std::as_const(held))
        previousHandler(m.type, QMessageLogContext(), m.text);
    held.clear();
}

void DisplayCheck::report(const QString &reason)
{
    std::fprintf(stderr, "rondas: sem ecrã: %s\n", reason.toLocal8Bit().constData());
}
