// The readings export end to end (the readings list's query, the template filled, the workbook
// saved), beside the same rows read raw, written as CSV and turned into .xls by gnumeric's
// ssconvert, in the same run; and the validation export of a one-point route read N times in the
// period (mode 1: the validation, its template filled, the workbook saved), which should cost
// about what the readings export of as many rows does. Each variant runs in a child process.
//
// The export from a copy of the list's rows runs first, as the baseline of the export's peak.
// Every variant runs RONDAS_BENCH_RUNS times (default 5), the variants in turn, and each figure
// shown is its median: one run of a few hundred milliseconds says little on a shared machine.
//
//   rondas-bench-export [N ...]      (default 10000 30000 65000 readings)
#include "BenchReadings.h"
#include "ChildRun.h"
#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/SchemaBuilder.h"
#include "core/monitor/HistorySql.h"
#include "core/monitor/ProblemTable.h"
#include "core/monitor/ReadingRows.h"
#include "core/monitor/ReadingsWorkbook.h"
#include "core/monitor/RouteValidation.h"
#include "core/monitor/ValidationWorkbook.h"
#include "core/monitor/WorkbookFile.h"
#include "core/util/DayBounds.h"
#include "xls/Workbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{

const QDate Day(2026, 3, 10);

// N readings of installation 1 over one day, one in seven with a problem. With `onePoint`, all of
// point 1 and round 1, whose route is that one point; else spread over 40 points.
void createDatabase(const QString &path, int rows, bool onePoint)
{
    Connection c;
    c.setParams(ConnectionParams::sqliteFile(path));
    c.open();
    SchemaBuilder::create(c);
    c.database().transaction();
    BatchInsert(c, QStringLiteral("RondasEstado"),
                {QStringLiteral("ApIdInstalacao"), QStringLiteral("Activo"), QStringLiteral("Avisos")})
        .add({1, 1, QStringLiteral("Porta aberta")});
    BenchReadings::addPoints(c, 40);
    BatchInsert readings = BenchReadings::readings(c);
    const QDateTime start = DayBounds::start(Day);
    for (int i = 0; i < rows; ++i)
        readings.add({1, onePoint ? 1 : 1 + i % 40, 1, start.addMSecs(qint64(i) * 86399999 / rows),
                      i % 7 ? 0 : 1, QString(), 0});
    BatchInsert(c, QStringLiteral("RondaNome"),
                {QStringLiteral("ApIdInstalacao"), QStringLiteral("Tempo"), QStringLiteral("NomeId")})
        .add({1, 60, QStringLiteral("Ronda de ensaio")});
    BatchInsert(c, QStringLiteral("RondaPntValid"),
                {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdPos"), QStringLiteral("ApNomeId"),
                 QStringLiteral("ApPntRonda")})
        .add({1, 1, 1, 1});
    c.database().commit();
}

HistoryFilter dayList()
{
    HistoryFilter f;
    f.idInstalacao = 1;
    f.start = DayBounds::start(Day);
    f.end = DayBounds::end(Day);
    f.problem = HistoryFilter::Problem::Any;
    return f;
}

// What each export starts from, timed: the connection and the installation's problem texts.
struct ExportRun {
    explicit ExportRun(const QString &db)
    {
        timer.start();
        c.setParams(ConnectionParams::sqliteFile(db));
        c.open();
        problems.load(c, 1);
    }
    int done(qsizetype rows) const
    {
        std::printf("%lld %lld %lld\n", timer.elapsed(), ChildRun::peakKb(), qint64(rows));
        return 0;
    }
    QElapsedTimer timer;
    Connection c;
    ProblemTable problems;
};

// The workbook filled straight from the open list, as the window does; with `copied`, from a copy
// of every row taken first (the way it used to be, kept as the baseline).
int runExport(const QString &db, const QString &templ, const QString &out, bool copied)
{
    ExportRun run(db);
    const ProblemTable &problems = run.problems;
    Query q(&run.c);
    q.addCalculatedField(QStringLiteral("AuxProblema"));
    q.setCalcFields([&problems](Query &row) {
        row.setValue(QStringLiteral("AuxProblema"),
                     problems.TextoAviso(row.value(QStringLiteral("CodigoErro")).toInt(), true));
    });
    const HistorySql::Statement s = HistorySql::build(dayList());
    q.sql() = s.lines;
    for (auto it = s.params.begin(); it != s.params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    const ReadingRows::ProblemText problem = [](const Query &list, int row) {
        return list.valueAt(row, QStringLiteral("AuxProblema")).toString();
    };
    xls::Workbook book;
    book.open(templ);
    const QString installation = QStringLiteral("Instalação de ensaio");
    if (copied)
        ReadingsWorkbook::fill(book, installation, Day, ReadingRows::of(q, problem));
    else
        ReadingsWorkbook::fill(book, installation, Day, q.recordCount(),
                               [&](int row) { return ReadingRows::at(q, row, problem); });
    WorkbookFile::saveReplacing(book, out);
    return run.done(q.recordCount());
}

// "tds os pnts na data definida" of round 1 over the day, then its workbook.
int runValidation(const QString &db, const QString &templ, const QString &out)
{
    ExportRun run(db);
    const QDateTime start = DayBounds::start(Day), end = DayBounds::end(Day);
    RouteValidation::Result result(start, end);
    RouteValidation::validateInPeriod(run.c, RouteValidation::loadRoute(run.c, 1), 1, 1, run.problems, result,
                                      start, end);
    xls::Workbook book;
    book.open(templ);
    ValidationWorkbook::fill(book, QStringLiteral("Instalação de ensaio"), Day,
                             QStringLiteral("Ronda de ensaio"), result.rows);
    WorkbookFile::saveReplacing(book, out);
    return run.done(result.rows.size());
}

// The same rows read raw, as CSV, then ssconvert.
int runSsconvert(const QString &db, const QString &csv, const QString &out)
{
    QElapsedTimer t;
    t.start();
    Connection c;
    c.setParams(ConnectionParams::sqliteFile(db));
    c.open();
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("Select DataPontoLido, DescLocal, CodigoErro from RondasHistorial, RondasPonto Where "
                       "RondasPonto.IdReRdPnt = IdRondaPonto Order By DataPontoLido"));
    q.exec();
    QFile file(csv);
    file.open(QIODevice::WriteOnly);
    qint64 rows = 0;
    while (q.next()) {
        file.write(QStringLiteral("\"%1\",\"%2\",\"%3\"\n")
                       .arg(q.value(0).toString(), q.value(1).toString(),
                            q.value(2).toInt() ? QStringLiteral("Porta aberta") : QStringLiteral("OK"))
                       .toUtf8());
        ++rows;
    }
    file.close();
    QProcess convert;
    convert.start(QStringLiteral("ssconvert"), {csv, out});
    convert.waitForFinished(-1);
    std::printf("%lld %lld %lld\n", t.elapsed(), ChildRun::peakKb(), rows);
    return convert.exitCode();
}

QList<qint64> measure(const QStringList &args)
{
    QList<qint64> out;
    for (const QByteArray &w : ChildRun::words(args))
        out << w.toLongLong();
    return out.size() == 3 ? out : QList<qint64>{-1, -1, -1};
}

// Each variant's median time and median peak over `runs` rounds, the variants run in turn.
QList<QList<qint64>> medians(const QList<QStringList> &variants, int runs)
{
    QList<QList<QList<qint64>>> all(variants.size());
    for (int round = 0; round < runs; ++round)
        for (int v = 0; v < variants.size(); ++v)
            all[v] << measure(variants[v]);
    QList<QList<qint64>> out;
    for (const QList<QList<qint64>> &results : all) {
        QList<qint64> median;
        for (int field = 0; field < 3; ++field) {
            QList<qint64> values;
            for (const QList<qint64> &r : results)
                values << r[field];
            std::sort(values.begin(), values.end());
            median << values[values.size() / 2];
        }
        out << median;
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--export"))
        return runExport(args.value(2), args.value(3), args.value(4), false);
    if (args.value(1) == QLatin1String("--export-copied"))
        return runExport(args.value(2), args.value(3), args.value(4), true);
    if (args.value(1) == QLatin1String("--validation"))
        return runValidation(args.value(2), args.value(3), args.value(4));
    if (args.value(1) == QLatin1String("--ssconvert"))
        return runSsconvert(args.value(2), args.value(3), args.value(4));
    QList<int> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes << args[i].toInt();
    if (sizes.isEmpty())
        sizes = {10000, 30000, 65000};
    const int runs = qEnvironmentVariableIsSet("RONDAS_BENCH_RUNS")
                         ? qMax(1, qEnvironmentVariableIntValue("RONDAS_BENCH_RUNS"))
                         : 5;
    QTemporaryDir tmp;
    const QString templ = QStringLiteral(RONDAS_TEMPLATE_DIR "/RondasPnts.xls");
    const QString validationTempl = QStringLiteral(RONDAS_TEMPLATE_DIR "/RondasValidacao.xls");
    std::printf("%8s | %28s | %28s | %28s | %18s | %28s | %s\n", "readings", "rows copied ms (peak KB)",
                "export ms (peak KB)", "CSV + ssconvert ms (peak KB)", "export / ssconvert",
                "validation ms (peak KB)", "validation / export");
    for (int n : sizes) {
        const QString db = tmp.filePath(QStringLiteral("r%1.sqlite").arg(n));
        createDatabase(db, n, false);
        const QString onePoint = tmp.filePath(QStringLiteral("v%1.sqlite").arg(n));
        createDatabase(onePoint, n, true);
        const QList<QList<qint64>> m = medians(
            {{QStringLiteral("--export-copied"), db, templ, tmp.filePath(QStringLiteral("copied.xls"))},
             {QStringLiteral("--export"), db, templ, tmp.filePath(QStringLiteral("ours.xls"))},
             {QStringLiteral("--ssconvert"), db, tmp.filePath(QStringLiteral("in.csv")),
              tmp.filePath(QStringLiteral("theirs.xls"))},
             {QStringLiteral("--validation"), onePoint, validationTempl,
              tmp.filePath(QStringLiteral("validation.xls"))}},
            runs);
        const QList<qint64> &copied = m[0], &ours = m[1], &theirs = m[2], &validation = m[3];
        std::printf(
            "%8lld | %14lld (%10lld) | %14lld (%10lld) | %14lld (%10lld) | %18.2f | %14lld (%10lld) | %.2f\n",
            ours[2], copied[0], copied[1], ours[0], ours[1], theirs[0], theirs[1],
            theirs[0] > 0 ? double(ours[0]) / double(theirs[0]) : 0.0, validation[0], validation[1],
            ours[0] > 0 ? double(validation[0]) / double(ours[0]) : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
