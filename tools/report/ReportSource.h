#pragma once

#include "core/monitor/HistoryFilter.h"

#include <QString>

class Connection;
class Query;
class ReportCommandLine;

// What the readings and validation commands read alike: the installation's name, the round's
// name (refused when the round is not the installation's), the readings list of a filter, and the
// path of a template that must exist.
namespace ReportSource
{

QString installationName(Query &query, int id);
QString roundName(Query &query, int installation, int round);
// Opens the readings list (the monitoring window's own SQL) on `query`.
void openReadings(Query &query, const HistoryFilter &filter);
QString templatePath(const ReportCommandLine &line, const QString &name);

} // namespace ReportSource
