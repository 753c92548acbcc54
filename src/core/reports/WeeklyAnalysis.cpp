/*
 * Puts the analysis together: build() makes the days, opens the template, writes the header,
 * counts, then writes days and states, and keeps the workbook only once all of it is written;
 * saveAs() needs a build() before it.
 */
#include "core/reports/WeeklyAnalysis.h"

#include "core/monitor/WorkbookFile.h"
#include "core/reports/AnalysisPeriod.h"
#include "core/reports/AnalysisWorkbook.h"
#include "xls/Workbook.h"

WeeklyAnalysis::WeeklyAnalysis(Connection &connection, WeeklyAnalysisRequest request)
    : m_connection(connection), m_request(std::move(request))
{
}

WeeklyAnalysis::~WeeklyAnalysis() = default;

QString WeeklyAnalysis::templatePath(const QString &dirAplicacao)
{
    return dirAplicacao + QStringLiteral("Relatorios/") + templateName();
}

QString WeeklyAnalysis::proposedFileName(const QString &folder, const QDateTime &moment)
{
    return folder + QStringLiteral("GraAnaSemanal_") + moment.toString(QStringLiteral("ddMMyyyyHHmmss")) +
           QStringLiteral(".xls");
}

void WeeklyAnalysis::build()
{
    QVector<AnalysisDay> days = AnalysisPeriod::build(m_request.lastDay);
    auto book = std::make_unique<xls::Workbook>();
    book->open(m_request.templatePath);
    AnalysisWorkbook sheet(*book);
    // Entry 0's text heads the readings-without-problem row, so the state table must not be empty.
    sheet.writeHeader(m_request.installationText, m_request.today, AnalysisPeriod::title(days),
                      m_request.states.first().Txt);

    AnalysisCounter counter(m_connection, m_request.installation, m_request.states);
    counter.setStep(m_step);
    counter.count(days);
    // A stopped count still goes on to be written, with what was counted so far.
    m_stopped = counter.stopped();

    sheet.writeDays(days);
    // The lambda holds counter by reference; writeStates calls it only while counter lives in this
    // scope.
    sheet.writeStates(m_request.states, int(days.size()),
                      [&counter](int i, int d) { return counter.stateCount(i, d); });
    m_book = std::move(book);
}

void WeeklyAnalysis::saveAs(const QString &path) const
{
    // Written straight into the new file, as every workbook of the program is (FileReplace).
    WorkbookFile::saveReplacing(*m_book, path);
}
