#pragma once

class Connection;
class ReportCommandLine;

// rondas-report readings: the readings list of an installation for a period, with the monitoring
// window's filters and orderings, written into the readings workbook as its export writes it.
class ReadingsCommand
{
public:
    static void run(const ReportCommandLine &line, Connection &connection);
};
