#pragma once

class Connection;
class ReportCommandLine;

// rondas-report compliance: the runs of an installation's rounds in a period (from --from up to,
// not including, --to), judged by the program's run rule, written into the compliance workbook.
class ComplianceCommand
{
public:
    static void run(const ReportCommandLine &line, Connection &connection);
};
