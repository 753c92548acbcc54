/*
 * Reads the installation, period and template, takes the run rule from the settings, and
 * timestamps the heading with the current time. ComplianceService then lists the round runs judged
 * at that moment. Those runs are filled into a workbook opened from the template, which is saved
 * over --output.
 */
#include "ComplianceCommand.h"

#include "ReportCommandLine.h"
#include "ReportSource.h"
#include "core/compliance/ComplianceService.h"
#include "core/compliance/ComplianceWorkbook.h"
#include "core/db/Query.h"
#include "core/monitor/WorkbookFile.h"
#include "core/util/Clock.h"
#include "core/util/DayBounds.h"
#include "xls/Workbook.h"

void ComplianceCommand::run(const ReportCommandLine &line, Connection &connection)
{
    const int installation = line.number(QStringLiteral("installation"));
    ComplianceWorkbook::Heading heading;
    heading.from = line.moment(QStringLiteral("from"));
    heading.to = line.moment(QStringLiteral("to"));
    heading.rule = line.settings().runRule;
    // The same moment is both printed in the heading and passed to ComplianceService as the time
    // the runs are judged against.
    heading.made = Clock::now();
    const QString templatePath =
        ReportSource::templatePath(line, QLatin1String(ComplianceWorkbook::TemplateName));
    const QString output = line.output();

    Query query(&connection);
    heading.installation = ReportSource::installationName(query, installation);
    // --to holds its whole second, as in the other commands.
    const QList<RoundRun> runs = ComplianceService::runs(
        connection, installation, heading.from, DayBounds::after(heading.to), heading.rule, heading.made);
    xls::Workbook book;
    book.open(templatePath);
    ComplianceWorkbook::fill(book, heading, runs);
    // saveReplacing overwrites an existing file at --output.
    WorkbookFile::saveReplacing(book, output);
}
