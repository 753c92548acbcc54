/*
 * Runs a tool's body and turns each exception family into an exit code, printing one "name:
 * message" line on the standard error.
 */
#include "tools/common/ToolMain.h"

#include "core/session/SettingsError.h"
#include "tools/common/UsageError.h"

#include <QCoreApplication>
#include <cstdio>

namespace
{

// One line, whatever the message holds.
int fail(ToolMain::ExitCode code, const QString &message)
{
    // simplified() folds newlines and runs of spaces into single spaces, keeping a multi-line
    // message on one line.
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message.simplified()));
    return code;
}

} // namespace

int ToolMain::run(const std::function<void()> &body)
{
    try {
        body();
        return Done;
    } catch (const UsageError &error) {
        return fail(BadArguments, error.message());
    } catch (const SettingsError &error) {
        return fail(BadArguments, error.message());
    } catch (const AppError &error) {
        return fail(Failed, error.message());
    } catch (const std::exception &error) {
        return fail(Failed, QString::fromUtf8(error.what()));
    }
}
