// The monitoring window's readings list and route validation on a large database, each beside the
// same SQL run raw in the same run. Every variant runs in a child process, so that its peak memory
// is its own.
//
//   rondas-bench-history --database bench.sqlite                       (SQLite file)
//   rondas-bench-history --driver QPSQL --server 127.0.0.1 --port 5432 --database rondas --login postgres
//
// The database comes from rondas-demogen (for instance --installations 20 --days 365 --total 1000000).
// Lists: one day and the whole last year of installation 1, time until the grid has painted its
// first rows, against a forward-only QSqlQuery over the same columns (no photos); memory against a
// scrollable QSqlQuery that keeps the rows. Validation: "tds os pnts na data definida" of a 50-point
// route over a week against the same 50 queries run raw.
#include "ChildRun.h"
#include "core/db/Connection.h"
#include "core/db/ParamBinder.h"
#include "core/db/Query.h"
#include "core/db/SqlRunner.h"
#include "core/monitor/HistorySql.h"
#include "core/monitor/ProblemTable.h"
#include "core/monitor/RouteValidation.h"
#include "core/util/Clock.h"
#include "core/util/DayBounds.h"
#include "ui/common/QueryGridModel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTableView>
#include <algorithm>
#include <cstdio>

namespace
{

// The installation that every mode lists and validates; lastDay, filterFor, benchRound and
// runValidation all read it, so the database must hold readings of installation 1.
const int Installation = 1;

using ChildRun::peakKb;

// Each child rebuilds its connection from the options the parent passed on. For QSQLITE it starts
// from sqliteFile's parameters, then always overwrites driver and database with the option values.
ConnectionParams paramsFrom(const QCommandLineParser &p)
{
    ConnectionParams c = p.value(QStringLiteral("driver")) == QLatin1String("QSQLITE")
                             ? ConnectionParams::sqliteFile(p.value(QStringLiteral("database")))
                             : ConnectionParams();
    c.driver = p.value(QStringLiteral("driver"));
    c.database = p.value(QStringLiteral("database"));
    // The network fields are filled only for other drivers, so --server or --login given with the
    // default QSQLITE driver change nothing. A non-numeric --port becomes 0 through toInt.
    if (c.driver != QLatin1String("QSQLITE")) {
        c.server = p.value(QStringLiteral("server"));
        c.port = p.value(QStringLiteral("port")).toInt();
        c.login = p.value(QStringLiteral("login"));
        c.password = p.value(QStringLiteral("password"));
    }
    return c;
}

// The last reading's day of the installation: the benchmark's "today".
QDate lastDay(Connection &c)
{
    // Only children call this (through filterFor and runValidation), so each child finds its own
    // "today" as the installation's latest reading before any timer starts.
    QSqlQuery q = SqlRunner::run(c,
                                 QStringLiteral("Select Max(DataPontoLido) from RondasHistorial Where "
                                                "ApIdInstalacao = :PAR_ID_INST"),
                                 {{QStringLiteral("PAR_ID_INST"), Installation}});
    q.next();
    // Only the date is kept: the periods are whole days through DayBounds, so the time of the last
    // reading never matters.
    return c.dialect().fromDatabase(q.value(0), ColumnType::DateTime).toDateTime().date();
}

HistoryFilter filterFor(Connection &c, const QString &span)
{
    const QDate last = lastDay(c);
    HistoryFilter f;
    f.idInstalacao = Installation;
    f.problem = HistoryFilter::Problem::Any;
    // Three spans. "year" starts 364 days before the last day, covering 365 whole days. "empty" is
    // a single day 10 days after the last reading, so it lists no rows and gives the empty
    // window's baseline memory. Any other span, here "day", is the single day 100 days before the
    // last.
    const QDate first = span == QLatin1String("year")    ? last.addDays(-364)
                        : span == QLatin1String("empty") ? last.addDays(10)
                                                         : last.addDays(-100);
    f.start = DayBounds::start(first);
    // The period ends on the last day only for "year". For "day" and "empty", first and end fall
    // on the same date.
    f.end = DayBounds::end(span == QLatin1String("year") ? last : first);
    return f;
}

// The list's statement with the columns the window reads, as the query layer runs it (no photo).
QString rawSql(const HistorySql::Statement &s)
{
    // The replacement depends on the built statement containing exactly "Select * from". If it
    // does not, nothing is replaced and the raw modes select every column.
    QString sql = s.lines.join(QLatin1Char('\n'));
    sql.replace(QStringLiteral("Select * from"),
                QStringLiteral("Select IdRegRdHist, RondasHistorial.ApIdInstalacao, TipoRonda, IdRondaPonto, "
                               "ApRondaNome, DataPontoLido, CodigoErro, Obs, Email, IdReRdPnt, "
                               "RondasPonto.ApIdInstalacao, Activo, DescLocal from"));
    return sql;
}

// how is "window", "raw" or "scroll"; any other non-window value takes the scrollable path. The
// child prints one line of three numbers, elapsed microseconds, peak KB and rows, which child() in
// the parent parses.
int runList(Connection &c, const QString &how, const QString &span)
{
    const HistorySql::Statement s = HistorySql::build(filterFor(c, span));
    QElapsedTimer t;
    t.start();
    qint64 rows = 0;
    // The problem table, calculated fields, model and shown view are all set up before t.restart,
    // so none of that setup counts in the time.
    if (how == QLatin1String("window")) {
        // The window is on screen before its list runs: the time counted is the list's, from its
        // query to its first painted rows.
        ProblemTable problems;
        problems.load(c, Installation);
        Query q(&c);
        q.addCalculatedField(QStringLiteral("AuxProblema"));
        q.addCalculatedField(QStringLiteral("AuxEmailProc"));
        // The callback fills both calculated fields for each row: the problem text from
        // CodigoErro, and "Env" or "---" depending on whether Email is nonzero.
        q.setCalcFields([&problems](Query &row) {
            row.setValue(QStringLiteral("AuxProblema"),
                         problems.TextoAviso(row.value(QStringLiteral("CodigoErro")).toInt(), true));
            row.setValue(QStringLiteral("AuxEmailProc"), row.value(QStringLiteral("Email")).toInt() != 0
                                                             ? QStringLiteral("Env")
                                                             : QStringLiteral("---"));
        });
        QueryGridModel model(&q);
        model.setColumns({{QStringLiteral("DataPontoLido"), QStringLiteral("data / hora"), Qt::AlignLeft,
                           QStringLiteral("dd.MM.yyyy hh:mm:ss")},
                          {QStringLiteral("DescLocal"), QStringLiteral("ponto de ronda lido")},
                          {QStringLiteral("AuxProblema"), QStringLiteral("problema")},
                          {QStringLiteral("ApRondaNome"), QStringLiteral("id. rota")},
                          {QStringLiteral("AuxEmailProc"), QStringLiteral("email")}});
        QTableView view;
        view.resize(900, 600);
        model.attach(&view);
        view.show();
        view.repaint();
        t.restart();
        q.sql() = s.lines;
        for (auto it = s.params.begin(); it != s.params.end(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        // The photo column is read only when the list has rows, so the empty span skips it.
        if (!q.isEmpty())
            q.value(QStringLiteral("FotoCtrl")); // the current reading's photo
        // The second repaint draws the rows the model now holds; rows are counted after it, so the
        // count stays out of the timed span.
        view.repaint();
        rows = q.recordCount();
    } else {
        QSqlQuery q(c.database());
        // Only "raw" is forward-only. "scroll" keeps every row it passes, which is the memory
        // figure compared with the window's.
        q.setForwardOnly(how == QLatin1String("raw"));
        const QString sql = rawSql(s);
        q.prepare(sql);
        // Placeholder names are taken from the rewritten SQL text and bound from the statement's
        // parameter map through the connection's dialect.
        ParamBinder::bind(q, c.dialect(), ParamBinder::placeholderNames(sql), s.params);
        q.exec();
        qint64 bytes = 0;
        while (q.next()) {
            // All 13 columns that rawSql selects are touched, so each value is fetched as a grid
            // reading the row would fetch it. This bound must follow that column list.
            for (int i = 0; i < 13; ++i)
                bytes += q.value(i).isNull() ? 0 : 1;
            ++rows;
        }
        // The scrollable query returns to its first row after reaching the end, as a grid over it
        // would. Its rows stay held, so the printed peak includes them.
        if (how == QLatin1String("scroll"))
            q.first(); // a scrollable list keeps what it read, as a grid over it would
    }
    // Time is printed in microseconds; main divides it by 1000 to show milliseconds.
    std::printf("%lld %lld %lld\n", t.nsecsElapsed() / 1000, peakKb(), rows);
    return 0;
}

// A route of 50 entries over the installation's points (a point may come back), made once.
int benchRound(Connection &c)
{
    // A route named "Bench 50" is reused if it exists, so only the first validation child builds
    // it. That child renames the installation's lowest-id round and replaces that round's route.
    // All of this runs before runValidation starts its timer.
    QSqlQuery found =
        SqlRunner::run(c, QStringLiteral("Select IdRegRdNome from RondaNome Where NomeId = :PAR_N"),
                       {{QStringLiteral("PAR_N"), QStringLiteral("Bench 50")}});
    if (found.next())
        return found.value(0).toInt();
    // Entries cycle through these points in id order. With 20 points, entries 21 to 40 repeat
    // points 1 to 20. At least one point is needed, since the index is taken modulo the list's
    // size.
    QList<int> points;
    QSqlQuery p =
        SqlRunner::run(c, QStringLiteral("Select IdReRdPnt from RondasPonto Where ApIdInstalacao = :PAR_I"),
                       {{QStringLiteral("PAR_I"), Installation}});
    while (p.next())
        points << p.value(0).toInt();
    // Readings of the demo's first round, so that the route finds them.
    QSqlQuery r = SqlRunner::run(
        c, QStringLiteral("Select Min(IdRegRdNome) from RondaNome Where ApIdInstalacao = :PAR_I"),
        {{QStringLiteral("PAR_I"), Installation}});
    r.next();
    const int round = r.value(0).toInt();
    // These statements write to the benchmarked database. The rename is how later children find
    // the round by name.
    SqlRunner::run(c, QStringLiteral("Update RondaNome Set NomeId = :PAR_N Where IdRegRdNome = :PAR_R"),
                   {{QStringLiteral("PAR_N"), QStringLiteral("Bench 50")}, {QStringLiteral("PAR_R"), round}});
    SqlRunner::run(c, QStringLiteral("Delete from RondaPntValid Where ApNomeId = :PAR_R"),
                   {{QStringLiteral("PAR_R"), round}});
    // Positions run 1 to 50, the order the raw variant reads back through IdRegRdPVal.
    for (int i = 0; i < 50; ++i)
        SqlRunner::run(
            c,
            QStringLiteral("Insert into RondaPntValid (ApIdInstalacao, IdPos, ApNomeId, ApPntRonda) "
                           "Values (:PAR_I, :PAR_P, :PAR_R, :PAR_PNT)"),
            {{QStringLiteral("PAR_I"), Installation},
             {QStringLiteral("PAR_P"), i + 1},
             {QStringLiteral("PAR_R"), round},
             {QStringLiteral("PAR_PNT"), points[i % points.size()]}});
    return round;
}

int runValidation(Connection &c, const QString &how)
{
    const int round = benchRound(c);
    const QDate last = lastDay(c);
    // The week runs from six days before the last day to the end of the last day: seven whole
    // days.
    const QDateTime start = DayBounds::start(last.addDays(-6)), end = DayBounds::end(last);
    ProblemTable problems; // the window holds it from its creation on
    problems.load(c, Installation);
    QElapsedTimer t;
    t.start();
    qint64 readings = 0;
    if (how == QLatin1String("window")) {
        RouteValidation::Result r(start, end);
        // Only the validation itself is timed. Its result's reading count is printed so it can be
        // set beside the raw count.
        RouteValidation::validateInPeriod(c, RouteValidation::loadRoute(c, round), Installation, round,
                                          problems, r, start, end);
        readings = r.readings;
    } else {
        // The raw variant reads the route in entry order, then runs one query per entry, so a
        // point that comes back in the route is queried again.
        QSqlQuery route(c.database());
        route.setForwardOnly(true);
        route.prepare(
            QStringLiteral("Select ApPntRonda from RondaPntValid Where ApNomeId = ? Order By IdRegRdPVal"));
        route.addBindValue(round);
        route.exec();
        QList<int> points;
        while (route.next())
            points << route.value(0).toInt();
        for (int point : points) {
            QSqlQuery q(c.database());
            q.setForwardOnly(true);
            q.prepare(QStringLiteral(
                "Select ApIdInstalacao, IdRondaPonto, ApRondaNome, DataPontoLido, CodigoErro from "
                "RondasHistorial Where (ApIdInstalacao = ?) AND ApRondaNome = ? AND "
                "(DataPontoLido >= ? AND DataPontoLido <= ?) AND IdRondaPonto = ? Order By "
                "DataPontoLido"));
            // Values are bound in the order of the ? marks: installation, round, start, end,
            // point. The date limits go through the dialect so they compare in the form the driver
            // stores.
            for (const QVariant &v : {QVariant(Installation), QVariant(round), c.dialect().toDatabase(start),
                                      c.dialect().toDatabase(end), QVariant(point)})
                q.addBindValue(v);
            q.exec();
            while (q.next())
                readings += q.value(3).isNull() ? 0 : 1;
        }
    }
    std::printf("%lld %lld %lld\n", t.nsecsElapsed() / 1000, peakKb(), readings);
    return 0;
}

// Runs one child with the parent's connection options plus --mode and expects exactly three
// numbers. On anything else, the child's stderr is reported and -1s are returned, so the table
// still prints.
QList<qint64> child(const QStringList &base, const QString &mode)
{
    QByteArray errors;
    QList<qint64> out;
    for (const QByteArray &v : ChildRun::words(base + QStringList{QStringLiteral("--mode"), mode}, &errors))
        out << v.toLongLong();
    if (out.size() != 3)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(mode), errors.constData());
    return out.size() == 3 ? out : QList<qint64>{-1, -1, -1};
}

// The median of several runs of a mode, so that a noisy moment of a shared machine counts less.
QList<qint64> median(const QStringList &base, const QString &mode, int runs)
{
    QList<QList<qint64>> all;
    for (int i = 0; i < runs; ++i)
        all << child(base, mode);
    // Runs are sorted by time alone, and the middle run's three figures are returned together:
    // peak memory and rows come from the run of median time, not from separate medians. With 3
    // runs this is index 1. At least one run is needed, since with zero runs index 0 does not
    // exist.
    std::sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a[0] < b[0]; });
    return all[runs / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions(
        {{QStringLiteral("driver"), QStringLiteral("QSQLITE or QPSQL."), QStringLiteral("driver"),
          QStringLiteral("QSQLITE")},
         {QStringLiteral("database"), QStringLiteral("File or database name."), QStringLiteral("name")},
         {QStringLiteral("server"), QStringLiteral("Host."), QStringLiteral("host"),
          QStringLiteral("127.0.0.1")},
         {QStringLiteral("port"), QStringLiteral("Port."), QStringLiteral("port"), QStringLiteral("5432")},
         {QStringLiteral("login"), QStringLiteral("Login."), QStringLiteral("login"),
          QStringLiteral("postgres")},
         {QStringLiteral("password"), QStringLiteral("Password."), QStringLiteral("password")},
         {QStringLiteral("runs"), QStringLiteral("Runs of each variant (median)."), QStringLiteral("n"),
          QStringLiteral("3")},
         {QStringLiteral("mode"), QStringLiteral("internal"), QStringLiteral("mode")}});
    parser.process(app);
    Connection c;
    c.setParams(paramsFrom(parser));
    // A child's mode is "<how>-<span>" or "valid-<how>", split on '-'. Only a child opens the
    // connection; the parent only builds its parameters.
    if (parser.isSet(QStringLiteral("mode"))) {
        c.open();
        const QStringList mode = parser.value(QStringLiteral("mode")).split(QLatin1Char('-'));
        return mode[0] == QLatin1String("valid") ? runValidation(c, mode[1]) : runList(c, mode[0], mode[1]);
    }
    // Children get only the options the user set, so an unset option falls back to the same
    // default in the child.
    QStringList base;
    for (const char *o : {"driver", "database", "server", "port", "login", "password"})
        if (parser.isSet(QLatin1String(o)))
            base << QStringLiteral("--%1").arg(QLatin1String(o)) << parser.value(QLatin1String(o));
    const int runs = parser.value(QStringLiteral("runs")).toInt();
    std::printf("%s %s, median of %d runs\n", qPrintable(c.params().driver), qPrintable(c.params().database),
                runs);
    // The empty list's peak is the baseline for the per-row figure. Example: window 150000 KB,
    // empty 50000 KB, 200000 rows gives (150000 - 50000) * 1024 / 200000 = 512 bytes per row.
    const qint64 emptyKb = median(base, QStringLiteral("window-empty"), runs)[1];
    for (const char *span : {"day", "year"}) {
        // Each median finishes all its runs of one mode before the next mode starts: raw, then
        // scrollable, then window.
        const auto raw = median(base, QStringLiteral("raw-%1").arg(QLatin1String(span)), runs);
        const auto scroll = median(base, QStringLiteral("scroll-%1").arg(QLatin1String(span)), runs);
        const auto window = median(base, QStringLiteral("window-%1").arg(QLatin1String(span)), runs);
        // Memory per row only means something for a long list.
        const QString perRow = window[2] >= 10000 ? QStringLiteral("%1 bytes per row above an empty list")
                                                        .arg((window[1] - emptyKb) * 1024 / window[2])
                                                  : QStringLiteral("(too few rows for a per-row figure)");
        std::printf(
            "list %-4s %7lld rows | raw forward-only %8.1f ms %7lld KB | raw scrollable %8.1f ms %7lld KB | "
            "window %8.1f ms %7lld KB | time %.2fx raw | %s\n",
            span, window[2], raw[0] / 1000.0, raw[1], scroll[0] / 1000.0, scroll[1], window[0] / 1000.0,
            window[1], raw[0] > 0 ? double(window[0]) / double(raw[0]) : 0.0, qPrintable(perRow));
    }
    // valid-raw runs first, so the route is created during a raw child's setup, outside any timer.
    const auto rawValid = median(base, QStringLiteral("valid-raw"), runs);
    const auto valid = median(base, QStringLiteral("valid-window"), runs);
    std::printf(
        "validation of a 50-point route over a week: %lld readings | raw %.1f ms | validation %.1f ms | "
        "%.2fx raw\n",
        valid[2], rawValid[0] / 1000.0, valid[0] / 1000.0,
        rawValid[0] > 0 ? double(valid[0]) / double(rawValid[0]) : 0.0);
    return 0;
}
