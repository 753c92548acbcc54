// rondas-report: writes the reports of the program's windows into workbooks from the command
// line, with no window and no display, for a scheduler to run.

#include "AnalysisCommand.h"
#include "ComplianceCommand.h"
#include "ReadingsCommand.h"
#include "ReportCommandLine.h"
#include "ValidationCommand.h"
#include "core/db/Connection.h"
#include "core/db/SqliteFile.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolMain.h"
#include "tools/common/UsageError.h"

#include <QCoreApplication>
#include <cstdio>

namespace
{

// Called only after the argument checks, so bad arguments never reach the database. The connection
// stays open for the command, and run closes it.
void openConnection(Connection &connection, const AppSettings &settings)
{
    const ConnectionParams &params = settings.connection;
    // Opening a missing or foreign SQLite file would create or change it.
    if (params.driver == QLatin1String("QSQLITE"))
        SqliteFile::checkConfigured(params.database, SqliteFile::Use::Read);
    connection.setParams(params);
    connection.open();
}

// The readings and validation commands' arguments, checked before any connection is tried.
void checkArguments(const ReportCommandLine &line)
{
    // Called only for its check, which throws on a bad or missing installation; the value itself
    // is dropped.
    line.number(QStringLiteral("installation"));
    const QDateTime from = line.moment(QStringLiteral("from"));
    // Equal moments pass; only a start after the end is refused, for example --from at 10:00 with
    // --to at 09:00.
    if (from > line.moment(QStringLiteral("to")))
        throw UsageError(QStringLiteral("--from é posterior a --to"));
    line.output();
    // Compliance needs only the installation, the period and the output, so it skips the round,
    // mode, order and problem checks.
    if (line.command() == QLatin1String("compliance"))
        return;
    if (line.command() == QLatin1String("validation")) {
        line.number(QStringLiteral("round"));
        const QString mode = line.text(QStringLiteral("mode"));
        if (mode != QLatin1String("0") && mode != QLatin1String("1"))
            throw UsageError(QStringLiteral("--mode tem de ser 0 ou 1: %1").arg(mode));
        return;
    }
    // For readings the round is optional, and it is checked only when given.
    if (line.isSet(QStringLiteral("round")))
        line.number(QStringLiteral("round"));
    const QString order = line.text(QStringLiteral("order"));
    if (!QStringList{QStringLiteral("time"), QStringLiteral("point"), QStringLiteral("problem")}.contains(
            order))
        throw UsageError(QStringLiteral("--order tem de ser time, point ou problem: %1").arg(order));
    const QString problem = line.text(QStringLiteral("problem"));
    // toInt sets isState for integer text such as 3, which counts as a state; otherwise one of the
    // three words is required.
    bool isState = false;
    problem.toInt(&isState);
    if (!isState &&
        !QStringList{QStringLiteral("all"), QStringLiteral("ok"), QStringLiteral("problem")}.contains(
            problem))
        throw UsageError(
            QStringLiteral("--problem tem de ser all, ok, problem ou um estado: %1").arg(problem));
}

void run(const QStringList &arguments)
{
    const ReportCommandLine line(arguments);
    if (line.helpAsked()) {
        std::fputs(qPrintable(line.helpText()), stdout);
        return;
    }
    if (line.versionAsked()) {
        std::printf("%s\n", qPrintable(ToolCommandLine::version()));
        return;
    }
    // Every command but analysis is checked here, before any connection is tried.
    if (line.command() != QLatin1String("analysis"))
        checkArguments(line);
    Connection connection;
    openConnection(connection, line.settings());
    // Any command not matched by the first three branches falls through to analysis.
    if (line.command() == QLatin1String("readings"))
        ReadingsCommand::run(line, connection);
    else if (line.command() == QLatin1String("validation"))
        ValidationCommand::run(line, connection);
    else if (line.command() == QLatin1String("compliance"))
        ComplianceCommand::run(line, connection);
    else
        AnalysisCommand::run(line, connection);
    // Reached only when the command returns normally; an exception skips this close.
    connection.close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rondas-report"));
    return ToolMain::run([&app] { run(app.arguments()); });
}
