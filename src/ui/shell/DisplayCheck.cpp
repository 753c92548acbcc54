#include "ui/shell/DisplayCheck.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace
{

QtMessageHandler previousHandler = nullptr;

void fatalAtStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    DisplayCheck::report(
        QStringLiteral("não foi possível abrir o ecrã (%1)").arg(message.section('\n', 0, 0)));
    std::_Exit(DisplayCheck::ExitCode);
}

} // namespace

QString DisplayCheck::missingReason()
{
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
    previousHandler = qInstallMessageHandler(fatalAtStart);
}

void DisplayCheck::endGuard()
{
    qInstallMessageHandler(previousHandler);
}

void DisplayCheck::report(const QString &reason)
{
    std::fprintf(stderr, "rondas: sem ecrã: %s\n", reason.toLocal8Bit().constData());
}
