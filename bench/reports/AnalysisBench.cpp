// The whole 28-day analysis of the busiest installation, up to its saved workbook, beside the
// bare aggregate queries it runs, executed raw through QSqlQuery on the same database in the same
// run; the workbook alone; and, for scale, the queries that group by the exact reading time and return every
// reading with a problem, summed on the client.
//
//   rondas-bench-analysis --database demo.sqlite [--repeat 9] [--last-day yyyy-mm-dd]
//   rondas-bench-analysis --driver QPSQL --server 127.0.0.1 --port 5432 --login postgres --database rondas
#include "ChildRun.h"
#include "Interleaved.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/SqlRunner.h"
#include "core/reports/ActiveStates.h"
#include "core/reports/AnalysisCounter.h"
#include "core/reports/AnalysisPeriod.h"
#include "core/reports/AnalysisWorkbook.h"
#include "core/reports/WeeklyAnalysis.h"
#include "core/util/AppError.h"
#include "core/util/DayBounds.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolMain.h"
#include "xls/Workbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{

// Reads every row of each statement, as a client that does nothing with them.
qint64 runRaw(Connection &connection, const QStringList &statements, const QVariantMap &params)
{
    // The same parameter map goes to every statement. Rows are counted by their first column being
    // valid, which makes each row be fetched.
    qint64 rows = 0;
    for (const QString &sql : statements) {
        QSqlQuery q = SqlRunner::run(connection, sql, params);
        while (q.next())
            rows += q.value(0).isValid() ? 1 : 0;
    }
    return rows;
}

void run(const QStringList &arguments)
{
    // The database as the programs take it: their settings file, the options over it.
    ToolCommandLine line(
        QStringLiteral("The weekly analysis of the busiest installation, beside its raw queries."));
    QCommandLineParser &parser = line.parser();
    parser.addOptions(
        {{QStringLiteral("repeat"), QStringLiteral("Runs of each variant; the median is printed."),
          QStringLiteral("n"), QStringLiteral("9")},
         {QStringLiteral("last-day"), QStringLiteral("Last of the 28 days; default today."),
          QStringLiteral("yyyy-mm-dd")}});
    line.parse(arguments);
    // When the command line has already been answered, nothing is opened or measured.
    if (line.answered())
        return;
    const ConnectionParams params = line.settings().connection;
    // A non-numeric or zero --repeat becomes 0 through toInt and is raised to 1.
    const int repeat = std::max(1, parser.value(QStringLiteral("repeat")).toInt());
    const QDate lastDay = parser.isSet(QStringLiteral("last-day"))
                              ? QDate::fromString(parser.value(QStringLiteral("last-day")), Qt::ISODate)
                              : QDate::currentDate();

    Connection connection;
    connection.setParams(params);
    connection.open();
    // PAR_DT_FIM is the point just after the period's last day, used with "<" in the queries, so
    // the period is half-open and the last day counts whole.
    const QVector<AnalysisDay> days = AnalysisPeriod::build(lastDay);
    QVariantMap values{{QStringLiteral("PAR_DT_INI"), days.first().Data},
                       {QStringLiteral("PAR_DT_FIM"), DayBounds::after(days.last().DataF)},
                       {QStringLiteral("PAR_CODERR"), 0}};

    // Counts readings per installation in the period, busiest first. Only the first row is read;
    // which installation wins a tie is left to the database.
    QSqlQuery busiest =
        SqlRunner::run(connection,
                       QStringLiteral("Select ApIdInstalacao, Count(*) From RondasHistorial Where "
                                      "DataPontoLido >= :PAR_DT_INI AND DataPontoLido < :PAR_DT_FIM "
                                      "Group By ApIdInstalacao Order By 2 desc"),
                       values);
    // With no readings in the period this throws an AppError, which ends the run through ToolMain.
    if (!busiest.next())
        throw AppError(QStringLiteral("no readings in the 28 days ending %1").arg(lastDay.toString()));
    const int installation = busiest.value(0).toInt();
    const qint64 readings = busiest.value(1).toLongLong();
    // The installation parameter is added only once the busiest installation is known; the busiest
    // query did not need it.
    values.insert(QStringLiteral("PAR_ID_INST"), installation);
    QSqlQuery all = SqlRunner::run(connection, QStringLiteral("Select Count(*) From RondasHistorial"), {});
    all.next();

    const StateTable states = ActiveStates::load(connection, installation);
    AnalysisCounter counter(connection, installation, states);
    // grouped holds the aggregate statements that AnalysisCounter builds. perReading, for scale,
    // groups by the exact reading time or returns each reading with a problem.
    const QStringList grouped{counter.daySql(true), counter.daySql(false), counter.stateSql()};
    const QStringList perReading{
        QStringLiteral(
            "Select DataPontoLido, Count(*) From RondasHistorial Where ApIdInstalacao = :PAR_ID_INST "
            "AND CodigoErro = :PAR_CODERR AND DataPontoLido >= :PAR_DT_INI AND DataPontoLido < "
            ":PAR_DT_FIM Group By DataPontoLido"),
        QStringLiteral(
            "Select DataPontoLido, Count(*) From RondasHistorial Where ApIdInstalacao = :PAR_ID_INST "
            "AND DataPontoLido >= :PAR_DT_INI AND DataPontoLido < :PAR_DT_FIM Group By DataPontoLido"),
        QStringLiteral(
            "Select ApIdInstalacao, DataPontoLido, CodigoErro From RondasHistorial Where "
            "ApIdInstalacao = :PAR_ID_INST AND CodigoErro <> 0 AND DataPontoLido >= :PAR_DT_INI AND "
            "DataPontoLido < :PAR_DT_FIM")};

    QTemporaryDir tmp;
    const QString templatePath = QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/../../src/Relatorios/") + WeeklyAnalysis::templateName();
    // states.size() - 1 is printed as the count of active states: entry 0 is left out, and its Txt
    // is the one written into the header.
    std::printf(
        "%s: %lld readings; installation %d: %lld readings in the 28 days ending %s, %d active states\n",
        qPrintable(ToolCommandLine::describe(params)), all.value(0).toLongLong(), installation, readings,
        qPrintable(lastDay.toString(Qt::ISODate)), int(states.size()) - 1);

    qint64 rawRows = 0, oldRows = 0;
    // The four variants' medians come back in list order, and ms is read by that index below. The
    // row counts are whatever the last run of each raw variant leaves.
    const QList<double> ms = Interleaved::medians(
        repeat,
        {[&] { rawRows = runRaw(connection, grouped, values); },
         [&] {
             WeeklyAnalysis run(
                 connection, {installation, QStringLiteral("bench"), states, lastDay, lastDay, templatePath});
             run.build();
             run.saveAs(tmp.filePath(QStringLiteral("GraAnaSemanal_bench.xls")));
         },
         [&] { oldRows = runRaw(connection, perReading, values); },
         [&] {
             xls::Workbook book;
             book.open(templatePath);
             AnalysisWorkbook sheet(book);
             sheet.writeHeader(QStringLiteral("bench"), lastDay, AnalysisPeriod::title(days), states[0].Txt);
             sheet.writeDays(days);
             // Every count is 1, so this variant times only filling and saving the workbook, with
             // no counting.
             sheet.writeStates(states, AnalysisPeriod::Days, [](int, int) { return 1u; });
             book.saveAs(tmp.filePath(QStringLiteral("workbook-alone.xls")));
         }});
    const double raw = ms[0], analysis = ms[1], old = ms[2], alone = ms[3];
    // Everything runs in one process here, so this is one peak for all four variants together, not
    // a figure per variant.
    const qint64 peak = ChildRun::peakKb();

    std::printf("bare aggregate queries, raw:          %9.1f ms  (%lld rows)\n", raw, rawRows);
    std::printf("whole analysis to a saved workbook:   %9.1f ms  (%.2fx the bare queries)\n", analysis,
                analysis / raw);
    std::printf("per-reading queries, raw (for scale): %9.1f ms  (%lld rows)\n", old, oldRows);
    std::printf("the workbook alone, no queries:       %9.1f ms\n", alone);
    std::printf("peak memory of the run: %lld KB\n", peak);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rondas-bench-analysis"));
    return ToolMain::run([&app] { run(app.arguments()); });
}
