#pragma once

class Connection;
class ReportCommandLine;

// rondas-report validation: a round validated against its route for a period, in either mode of
// the monitoring window, written into the validation workbook as its export writes it. Mode 0
// validates against the readings list of the period with every problem, in time order.
class ValidationCommand
{
public:
    static void run(const ReportCommandLine &line, Connection &connection);
};
