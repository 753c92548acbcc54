/*
 * Turns the readings options into a HistoryFilter and checks the installation and the optional
 * round. It then runs the readings query and refuses an empty or oversized result. Each row is
 * copied together with its problem text from the installation's ProblemTable, and the query is
 * closed before the workbook is written from its template. The order matters: rows are copied out
 * of the open query, then the query is closed, and only the finished list reaches
 * ReadingsWorkbook::fill.
 */
#include "ReadingsCommand.h"

#include "ReportCommandLine.h"
#include "ReportSource.h"
#include "core/db/Query.h"
#include "core/monitor/ProblemTable.h"
#include "core/monitor/ReadingRows.h"
#include "core/monitor/ReadingsWorkbook.h"
#include "core/monitor/WorkbookFile.h"
#include "core/util/AppError.h"
#include "core/util/Clock.h"
#include "xls/Workbook.h"

namespace
{

HistoryFilter filterOf(const ReportCommandLine &line)
{
    HistoryFilter filter;
    filter.idInstalacao = line.number(QStringLiteral("installation"));
    filter.start = line.moment(QStringLiteral("from"));
    filter.end = line.moment(QStringLiteral("to"));
    const QString problem = line.text(QStringLiteral("problem"));
    // Mapping of --problem: all means any code, ok means code 0, and the default value problem
    // leaves the filter's own problem setting. Anything else is taken as a state's code, so
    // --problem 7 selects code 7.
    if (problem == QLatin1String("all")) {
        filter.problem = HistoryFilter::Problem::Any;
    } else if (problem == QLatin1String("ok")) {
        filter.problem = HistoryFilter::Problem::Code;
        filter.problemCode = 0;
    } else if (problem != QLatin1String("problem")) {
        filter.problem = HistoryFilter::Problem::Code;
        filter.problemCode = problem.toInt();
    }
    filter.pointSearch = line.text(QStringLiteral("point"));
    // Without --round, roundId keeps the filter's default, which run tests with >= 0 before
    // checking the round.
    if (line.isSet(QStringLiteral("round")))
        filter.roundId = line.number(QStringLiteral("round"));
    const QString order = line.text(QStringLiteral("order"));
    // time, and any word other than point or problem, orders by date and time.
    filter.order = order == QLatin1String("point")     ? HistoryFilter::Order::Point
                   : order == QLatin1String("problem") ? HistoryFilter::Order::ProblemCode
                                                       : HistoryFilter::Order::DateTime;
    filter.descending = line.isSet(QStringLiteral("descending"));
    return filter;
}

} // namespace

void ReadingsCommand::run(const ReportCommandLine &line, Connection &connection)
{
    const HistoryFilter filter = filterOf(line);
    const QString templatePath =
        ReportSource::templatePath(line, QLatin1String(ReadingsWorkbook::TemplateName));
    const QString output = line.output();

    Query query(&connection);
    const QString installation = ReportSource::installationName(query, filter.idInstalacao);
    // An unknown round would give an empty report that looks like a round without readings.
    if (filter.roundId >= 0)
        ReportSource::roundName(query, filter.idInstalacao, filter.roundId);
    ProblemTable problems;
    problems.load(connection, filter.idInstalacao);
    ReportSource::openReadings(query, filter);
    // As the window: an empty list is reported and writes nothing.
    if (query.recordCount() == 0)
        throw AppError(QStringLiteral("Não tem registos para reportar..."));
    // tooManyRows returns an empty string when the count fits the workbook; otherwise the message
    // it returns is thrown.
    const QString tooMany = ReadingsWorkbook::tooManyRows(query.recordCount());
    if (!tooMany.isEmpty())
        throw AppError(tooMany);
    const QList<ReadingRow> rows = ReadingRows::of(query, [&problems](const Query &list, int row) {
        // Each row's CodigoErro is turned into its text by the installation's problem table,
        // loaded before the query was opened.
        return problems.TextoAviso(list.valueAt(row, QStringLiteral("CodigoErro")).toInt(), true);
    });
    query.close();

    // The template is opened and the callback fills it before fromTemplate writes the output.
    WorkbookFile::fromTemplate(templatePath, output, [&](xls::Workbook &book) {
        ReadingsWorkbook::fill(book, installation, Clock::today(), rows);
    });
}
