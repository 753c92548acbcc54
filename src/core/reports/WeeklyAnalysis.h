#pragma once

#include "core/reports/AnalysisCounter.h"

#include <QDate>
#include <memory>

namespace xls
{
class Workbook;
}

// What an analysis is made of: the installation and its state table, the last of its 28 days,
// the date it is made on, and its template.
struct WeeklyAnalysisRequest {
    int installation = 0;
    QString installationText; // as the installation list shows it
    StateTable states;        // entry 0 and the active states
    QDate lastDay;
    QDate today;
    QString templatePath;
};

// The analysis workbook of an installation's last 28 days: build() opens the template and writes
// every cell (the counting can be stopped through the step; what was counted is written), then
// saveAs() writes the file. A file of that name is replaced only by a complete new one, and only
// when its mode lets the user write it; the new one keeps its mode (FileReplace).
class WeeklyAnalysis
{
public:
    WeeklyAnalysis(Connection &connection, WeeklyAnalysisRequest request);
    ~WeeklyAnalysis();

    void setStep(AnalysisCounter::Step step) { m_step = std::move(step); }
    void build();
    void saveAs(const QString &path) const;
    bool stopped() const { return m_stopped; }

    static QString templateName() { return QStringLiteral("RondasGraficos01.xls"); }
    // In the folder Relatorios of the application's folder.
    static QString templatePath(const QString &dirAplicacao);
    // "GraAnaSemanal_" and the moment as ddmmyyyyhhmmss, in the folder.
    static QString proposedFileName(const QString &folder, const QDateTime &moment);

private:
    Connection &m_connection;
    WeeklyAnalysisRequest m_request;
    AnalysisCounter::Step m_step;
    std::unique_ptr<xls::Workbook> m_book;
    bool m_stopped = false;
};
