#include "AnalysisCommand.h"

#include "ReportCommandLine.h"
#include "ReportFailure.h"
#include "core/db/Query.h"
#include "core/reports/ActiveStates.h"
#include "core/reports/WeeklyAnalysis.h"
#include "core/util/Clock.h"

#include <QFile>

namespace
{

// The installation's name as the main window's list shows it.
QString installationName(Query &query, int id)
{
    query.sql() << QStringLiteral("Select NomeInstalacao from Instalacao Where IdRegInst = :PAR_ID_INST");
    query.setParam(QStringLiteral("PAR_ID_INST"), id);
    query.open();
    if (query.isEmpty())
        throw ReportFailure{ReportFailure::Failed, QStringLiteral("a instalação %1 não existe").arg(id)};
    const QString name = query.value(QStringLiteral("NomeInstalacao")).toString();
    query.close();
    return name;
}

} // namespace

void AnalysisCommand::run(const ReportCommandLine &line, Connection &connection)
{
    WeeklyAnalysisRequest request;
    request.installation = line.number(QStringLiteral("installation"));
    request.today = Clock::today();
    request.lastDay = line.day(QStringLiteral("last-day"), request.today);
    request.templatePath = line.templateFolder() + WeeklyAnalysis::templateName();
    const QString output = line.output();
    if (!QFile::exists(request.templatePath))
        throw ReportFailure{ReportFailure::Failed,
                            QStringLiteral("Modelo não encontrado: %1").arg(request.templatePath)};

    Query query(&connection);
    request.installationText = installationName(query, request.installation);
    request.states = ActiveStates::load(query, request.installation);
    if (request.states.size() < 2)
        throw ReportFailure{ReportFailure::Failed,
                            QStringLiteral("a instalação %1 não tem estados activos: nada a analisar")
                                .arg(request.installation)};
    WeeklyAnalysis analysis(connection, request);
    analysis.build();
    analysis.saveAs(output);
}
