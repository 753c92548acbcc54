#include "core/db/SqliteFile.h"
#include "core/session/CommandLine.h"
#include "core/session/SettingsError.h"
#include "demo/EmbeddedDatabase.h"
#include "ui/main/TFMain.h"
#include "ui/shell/DisplayCheck.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/RondasApplication.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace
{

// Exit codes: 2 for settings that cannot be used or no display, 1 for a run that failed
// otherwise (README, "Exit codes").
constexpr int BadSettings = 2;
constexpr int StartFailed = 1;

// Whether a refusal is also shown in a window, beside its line on stderr: not on the platforms
// that have no user to close it.
bool refusalsShown()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    return DisplayCheck::missingReason().isEmpty();
}

// Qt's own abort, when the display named cannot be reached, becomes "sem ecrã" and exit 2.
std::unique_ptr<RondasApplication> application(int &argc, char **argv)
{
    DisplayCheck::guardStart();
    auto app = std::make_unique<RondasApplication>(argc, argv);
    DisplayCheck::endGuard();
    return app;
}

// A refusal before the program's window: one line on stderr, and the same text in a window where
// a user can close it. `app` is made here when there is none yet.
int refuse(const QString &message, int code, int &argc, char **argv,
           std::unique_ptr<RondasApplication> app = {})
{
    std::fprintf(stderr, "rondas: %s\n", message.toLocal8Bit().constData());
    if (refusalsShown()) {
        if (!app)
            app = application(argc, argv);
        ErrorDisplay::show(message);
    }
    return code;
}

// The embedded database is created on first start; a configured SQLite file never is.
void checkDatabaseFile(const AppSettings &settings)
{
    if (settings.embedded)
        EmbeddedDatabase::ensure(settings.connection.database);
    else if (settings.connection.driver == QLatin1String("QSQLITE"))
        SqliteFile::checkConfigured(settings.connection.database);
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
        return refuse(e.message(), BadSettings, argc, argv);
    }
    if (line->request() != CommandLine::Request::Run) {
        std::fputs(line->text().toLocal8Bit().constData(), stdout);
        return 0;
    }
    const QString noDisplay = DisplayCheck::missingReason();
    if (!noDisplay.isEmpty()) {
        DisplayCheck::report(noDisplay);
        return DisplayCheck::ExitCode;
    }

    auto app = application(argc, argv);
    const AppSettings &settings = line->settings();
    try {
        checkDatabaseFile(settings);
    } catch (const std::exception &e) {
        return refuse(ErrorDisplay::messageOf(e), StartFailed, argc, argv, std::move(app));
    }

    TFMain main(settings);
    main.showAtStart();
    QCoreApplication::processEvents();
    main.VerificarLigacaoServidorBD();
    const int code = app->exec();
    return code != 0 ? code : main.exitCode();
}
