/*
 * Runs the validation command. It reads the arguments and resolves the installation and round
 * names, failing early if either is missing. It then loads the installation's problem table and
 * the round's route, and validates the route either over the period or against the readings listed
 * for it. The rows are checked against the workbook's limit before the template is copied to the
 * output and filled. One Query serves both the name lookups and the readings list.
 */
#include "ValidationCommand.h"

#include "ReportCommandLine.h"
#include "ReportSource.h"
#include "core/db/Query.h"
#include "core/monitor/ProblemTable.h"
#include "core/monitor/RouteValidation.h"
#include "core/monitor/ValidationWorkbook.h"
#include "core/monitor/WorkbookFile.h"
#include "core/util/AppError.h"
#include "core/util/Clock.h"
#include "xls/Workbook.h"

namespace
{

QList<RouteValidation::ListedReading> listedReadings(Query &query, int installation, const QDateTime &from,
                                                     const QDateTime &to)
{
    HistoryFilter filter;
    filter.idInstalacao = installation;
    filter.start = from;
    filter.end = to;
    // Any keeps readings with and without problems, so the list covers the whole period.
    filter.problem = HistoryFilter::Problem::Any;
    ReportSource::openReadings(query, filter);
    QList<RouteValidation::ListedReading> listed;
    listed.reserve(query.recordCount());
    for (int row = 0; row < query.recordCount(); ++row)
        listed << RouteValidation::ListedReading{
            query.valueAt(row, QStringLiteral("IdRondaPonto")).toInt(),
            query.valueAt(row, QStringLiteral("ApRondaNome")).toInt(),
            query.valueAt(row, QStringLiteral("DataPontoLido")).toDateTime(),
            query.valueAt(row, QStringLiteral("CodigoErro")).toInt()};
    query.close();
    return listed;
}

} // namespace

void ValidationCommand::run(const ReportCommandLine &line, Connection &connection)
{
    const int installation = line.number(QStringLiteral("installation"));
    const int round = line.number(QStringLiteral("round"));
    const QDateTime from = line.moment(QStringLiteral("from"));
    const QDateTime to = line.moment(QStringLiteral("to"));
    // Any mode text other than "1" means validating against the list; main's checks allow only 0
    // or 1.
    const bool inPeriod = line.text(QStringLiteral("mode")) == QLatin1String("1");
    // The template is resolved before the database is queried, so a missing template fails first.
    const QString templatePath =
        ReportSource::templatePath(line, QLatin1String(ValidationWorkbook::TemplateName));
    const QString output = line.output();

    Query query(&connection);
    const QString installationText = ReportSource::installationName(query, installation);
    const QString roundText = ReportSource::roundName(query, installation, round);
    ProblemTable problems;
    problems.load(connection, installation);
    const QList<RouteValidation::RoutePoint> route = RouteValidation::loadRoute(connection, round);
    RouteValidation::Result result(from, to);
    if (inPeriod)
        RouteValidation::validateInPeriod(connection, route, installation, round, problems, result, from, to);
    else
        RouteValidation::validateAgainstList(route, round, listedReadings(query, installation, from, to),
                                             problems, result);

    // An empty message means the row count fits; otherwise the run fails before any file is
    // written.
    const QString tooMany = ValidationWorkbook::tooManyRows(result.rows.size());
    if (!tooMany.isEmpty())
        throw AppError(tooMany);
    WorkbookFile::fromTemplate(templatePath, output, [&](xls::Workbook &book) {
        ValidationWorkbook::fill(book, installationText, Clock::today(), roundText, result.rows);
    });
}
