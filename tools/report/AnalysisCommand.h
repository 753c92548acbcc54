#pragma once

class Connection;
class ReportCommandLine;

// rondas-report analysis: the workbook of an installation's 28 days ending on a day, written as
// the reports window writes it.
class AnalysisCommand
{
public:
    static void run(const ReportCommandLine &line, Connection &connection);
};
