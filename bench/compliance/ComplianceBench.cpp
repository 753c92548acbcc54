// The runs of rounds on a large database, beside the raw query that reads the same readings, and
// the live pickup's look (its query by key and the recomputation of the scope's runs) beside the
// same query run raw and beside a look that reads the installations' day again.
//
//   rondas-bench-compliance --database bench.sqlite
//   rondas-bench-compliance --driver QPSQL --server 127.0.0.1 --port 5432 --database rondas --login postgres
//
// The database comes from rondas-demogen (--installations 20 --days 365 --total 1000000). Times are
// the median of --repeat runs (the year's variants taken in turn), in milliseconds; the runs' "now" is the
// last reading of installation 1.
#include "Interleaved.h"
#include "core/compliance/ComplianceService.h"
#include "core/compliance/ComplianceSource.h"
#include "core/compliance/LiveCompliance.h"
#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"
#include "core/db/SqlRunner.h"
#include "core/util/DayBounds.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{

const int Installation = 1;

QDateTime lastReading(Connection &c)
{
    QSqlQuery q = SqlRunner::run(
        c,
        QStringLiteral("Select Max(DataPontoLido) from RondasHistorial Where ApIdInstalacao = :PAR_ID_INST"),
        {{QStringLiteral("PAR_ID_INST"), Installation}});
    q.next();
    return c.dialect().fromDatabase(q.value(0), ColumnType::DateTime).toDateTime();
}

// Median time in milliseconds of `repeat` runs, after one run that warms the caches.
double median(int repeat, const std::function<qint64()> &run, qint64 *count)
{
    *count = run();
    QList<double> times;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer t;
        t.start();
        *count = run();
        times << t.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void print(const char *what, double ms, qint64 count, double baseline)
{
    std::printf("%-44s %10.2f ms %9lld %s", what, ms, count, baseline > 0 ? "" : "\n");
    if (baseline > 0)
        std::printf(" %5.2fx the baseline\n", ms / baseline);
}

// The readings of the period, read raw: the same statement, every column touched.
qint64 rawReadings(Connection &c, const QDateTime &from, const QDateTime &to)
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    q.prepare(QLatin1String(ComplianceSource::Columns) +
              QStringLiteral(
                  "Where ApIdInstalacao = :PAR_ID_INST AND DataPontoLido >= :PAR_INI AND DataPontoLido < "
                  ":PAR_FIM Order By DataPontoLido, IdRegRdHist"));
    q.bindValue(QStringLiteral(":PAR_ID_INST"), Installation);
    q.bindValue(QStringLiteral(":PAR_INI"), c.dialect().toDatabase(from));
    q.bindValue(QStringLiteral(":PAR_FIM"), c.dialect().toDatabase(to));
    q.exec();
    qint64 rows = 0;
    while (q.next()) {
        for (int i = 0; i < 6; ++i)
            q.value(i);
        ++rows;
    }
    return rows;
}

qint64 rawAfter(Connection &c, qint64 key)
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    q.prepare(QLatin1String(ComplianceSource::Columns) +
              QStringLiteral("Where IdRegRdHist > :PAR_ULT_ID Order By IdRegRdHist"));
    q.bindValue(QStringLiteral(":PAR_ULT_ID"), key);
    q.exec();
    qint64 rows = 0;
    while (q.next())
        ++rows;
    return rows;
}

QHash<int, QString> scope(Connection &c)
{
    QHash<int, QString> out;
    QSqlQuery q = SqlRunner::run(c,
                                 QStringLiteral("Select IdRegInst, NomeInstalacao from Instalacao, GrpInst "
                                                "Where ApGrp = 1 AND IdRegInst = ApInst"),
                                 {});
    while (q.next())
        out.insert(q.value(0).toInt(), q.value(1).toString());
    return out;
}

void run(const QStringList &arguments)
{
    // The database as the programs take it: their settings file, the options over it.
    ToolCommandLine line(QStringLiteral("The runs of rounds on a large database, beside the raw query."));
    QCommandLineParser &p = line.parser();
    p.addOption({QStringLiteral("repeat"), QStringLiteral("Timed runs of each variant (default 7)."),
                 QStringLiteral("n"), QStringLiteral("7")});
    line.parse(arguments);
    if (line.answered())
        return;
    Connection c;
    c.setParams(line.settings().connection);
    c.open();
    const int repeat = qMax(1, p.value(QStringLiteral("repeat")).toInt());
    const QDateTime now = lastReading(c);
    const QDateTime to = DayBounds::start(now.date().addDays(1));
    const QDateTime from = DayBounds::start(now.date().addDays(-364));
    std::printf("installation %d, %s to %s, now %s\n", Installation, qPrintable(from.toString(Qt::ISODate)),
                qPrintable(to.toString(Qt::ISODate)), qPrintable(now.toString(Qt::ISODate)));

    // The year's variants run in turn, so that a busy moment of a shared machine slows them alike.
    qint64 n = 0, loadedCount = 0, runCount = 0, readings = 0;
    const QList<double> year = Interleaved::medians(
        repeat, {[&] { n = rawReadings(c, from, to); },
                 [&] { loadedCount = ComplianceSource::readings(c, Installation, from, to).size(); },
                 [&] {
                     const QList<RoundRun> r =
                         ComplianceService::runs(c, Installation, from, to, RunRule{}, now);
                     readings = 0;
                     for (const RoundRun &run : r)
                         readings += run.steps.size();
                     runCount = r.size();
                 }});
    print("year's readings, raw query (baseline)", year[0], n, 0);
    print("year's readings loaded for the runs", year[1], loadedCount, year[0]);
    print("year's runs (runs counted)", year[2], runCount, year[0]);
    std::printf("%-44s %24lld readings in them\n", "", readings);

    // The live look: one new reading, written in a transaction that is rolled back afterwards.
    const QHash<int, QString> sites = scope(c);
    LiveCompliance live(c, sites, RunRule{});
    live.start(now);
    const qint64 last = live.lastKey();
    const double rawKey = median(
        repeat, [&] { return rawAfter(c, last); }, &n);
    print("live: query by key, raw (baseline)", rawKey, n, 0);
    const double day = median(
        repeat,
        [&] {
            qint64 rows = 0;
            for (auto it = sites.cbegin(); it != sites.cend(); ++it)
                rows += ComplianceSource::readings(c, it.key(), DayBounds::start(now.date()), to).size();
            return rows;
        },
        &n);
    print("live: the scope's day read again (baseline)", day, n, 0);
    c.beginTransaction();
    BatchInsert(c, QStringLiteral("RondasHistorial"),
                {QStringLiteral("ApIdInstalacao"), QStringLiteral("TipoRonda"),
                 QStringLiteral("IdRondaPonto"), QStringLiteral("ApRondaNome"),
                 QStringLiteral("DataPontoLido"), QStringLiteral("CodigoErro")})
        .add({Installation, 1, 1, 1, now, 0});
    QElapsedTimer t;
    t.start();
    const QSet<int> changed = live.check(now);
    const QList<Warning> warnings = live.warnings(now);
    const double look = t.nsecsElapsed() / 1e6;
    c.rollback();
    print("live: look with one new reading", look, changed.size(), rawKey);
    const double idle = median(
        repeat,
        [&] {
            live.check(now);
            return qint64(live.warnings(now).size());
        },
        &n);
    print("live: look with none (warnings counted)", idle, n, rawKey);
    std::printf("%d installations in the scope; %lld warnings at the look with one reading\n",
                int(sites.size()), qint64(warnings.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rondas-bench-compliance"));
    return ToolMain::run([&app] { run(app.arguments()); });
}
