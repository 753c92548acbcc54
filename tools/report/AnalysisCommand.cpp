/*
 * Reads the analysis options, looks up the installation's name and active states, then builds the
 * 28-day workbook with WeeklyAnalysis and saves it to --output. Every option, --output included,
 * is read before the first query, so a bad argument is refused before the database is asked
 * anything.
 */
#include "AnalysisCommand.h"

#include "ReportCommandLine.h"
#include "ReportSource.h"
#include "core/db/Query.h"
#include "core/reports/ActiveStates.h"
#include "core/reports/WeeklyAnalysis.h"
#include "core/util/AppError.h"
#include "core/util/Clock.h"

#include <QFile>

void AnalysisCommand::run(const ReportCommandLine &line, Connection &connection)
{
    WeeklyAnalysisRequest request;
    request.installation = line.number(QStringLiteral("installation"));
    request.today = Clock::today();
    // Without --last-day, the period ends on the same today stored in the request.
    request.lastDay = line.day(QStringLiteral("last-day"), request.today);
    request.templatePath = ReportSource::templatePath(line, WeeklyAnalysis::templateName());
    const QString output = line.output();

    Query query(&connection);
    request.installationText = ReportSource::installationName(query, request.installation);
    request.states = ActiveStates::load(connection, request.installation);
    // Fewer than two states is refused with the "no active states" message, so a single state is
    // treated like none.
    if (request.states.size() < 2)
        throw AppError(QStringLiteral("a instalação %1 não tem estados activos: nada a analisar")
                           .arg(request.installation));
    WeeklyAnalysis analysis(connection, request);
    analysis.build();
    analysis.saveAs(output);
}
