#include "core/session/CommandLine.h"
#include "core/session/SettingsError.h"
#include "demo/EmbeddedDatabase.h"
#include "ui/main/TFMain.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/RondasApplication.h"

#include <cstdio>
#include <optional>

namespace
{

// Exit codes: 2 for settings that cannot be used, 1 for a start that failed otherwise.
constexpr int BadSettings = 2;
constexpr int StartFailed = 1;

// Whether a window can be shown: without one, the application object would abort the program.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void report(const QString &message)
{
    std::fprintf(stderr, "rondas: %s\n", message.toLocal8Bit().constData());
}

int refuse(int argc, char **argv, const QString &message)
{
    report(message);
    if (displayAvailable()) {
        RondasApplication app(argc, argv);
        ErrorDisplay::show(message);
    }
    return BadSettings;
}

} // namespace

int main(int argc, char **argv)
{
    // The command line is read, and the settings checked, before any window system is touched.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::optional<CommandLine> line;
    try {
        line.emplace(arguments);
    } catch (const SettingsError &e) {
        return refuse(argc, argv, e.message());
    }
    if (line->request() != CommandLine::Request::Run) {
        std::fputs(line->text().toLocal8Bit().constData(), stdout);
        return 0;
    }

    const AppSettings &settings = line->settings();
    RondasApplication app(argc, argv);
    if (settings.embedded) {
        const bool ready = ErrorDisplay::run([&] {
            try {
                EmbeddedDatabase::ensure(settings.connection.database);
            } catch (const std::exception &e) {
                report(ErrorDisplay::messageOf(e));
                throw;
            }
        });
        if (!ready)
            return StartFailed;
    }

    TFMain main(settings);
    main.showAtStart();
    QCoreApplication::processEvents();
    main.VerificarLigacaoServidorBD();
    return app.exec();
}
