// The users list and the round configuration lists (an installation's points and rounds, a round's
// route), each opened through Query as the windows open them, beside the same statement read raw:
// a forward-only QSqlQuery that takes every value of every row. Variants run in turn, medians.
//
//   rondas-bench-lists --database lists.sqlite [--repeat 9] [--users 5000] [--points 3000]
//   rondas-bench-lists --driver QPSQL --server 127.0.0.1 --port 5432 --login postgres --database lists
//
// An empty database is filled first: the users of group 1 (linked to installation 1 as well), the
// points and rounds of installation 1, and a route of round 1 through every point.
#include "Interleaved.h"
#include "core/config/RoundConfigSql.h"
#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"
#include "core/db/ParamBinder.h"
#include "core/db/Query.h"
#include "core/db/SchemaBuilder.h"
#include "core/db/SqlRunner.h"
#include "core/users/UserListQuery.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolMain.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

namespace
{

// True when the Utilizadores table is missing, when the count returns no row, or when the count is
// zero. Only the users table is checked; points and rounds are not.
bool isEmpty(Connection &c)
{
    if (!c.database().tables().contains(QStringLiteral("Utilizadores"), Qt::CaseInsensitive))
        return true;
    QSqlQuery q = SqlRunner::run(c, QStringLiteral("Select Count(*) from Utilizadores"), {});
    return !q.next() || q.value(0).toLongLong() == 0;
}

void fill(Connection &c, int users, int points)
{
    std::fprintf(stderr, "filling: %d users, %d points, %d rounds, a route of %d entries...\n", users, points,
                 points / 4, points);
    // The schema is built only when the users table is absent, so fill also works on a database
    // that has the schema but no rows.
    if (!c.database().tables().contains(QStringLiteral("Utilizadores"), Qt::CaseInsensitive))
        SchemaBuilder::create(c);
    // Every insert of the fill goes into one transaction, committed at the end.
    c.beginTransaction();
    // A single group and a single installation are written. The lists below ask for group 1 and
    // installation 1.
    BatchInsert(c, QStringLiteral("Grupo"), {QStringLiteral("NomeGrupo")}).add({QStringLiteral("Grupo 1")});
    BatchInsert(c, QStringLiteral("Instalacao"), {QStringLiteral("NomeInstalacao")})
        .add({QStringLiteral("Instalação 1")});
    const QDateTime since(QDate(2020, 1, 1), QTime(8, 0));
    {
        BatchInsert user(c, QStringLiteral("Utilizadores"),
                         {QStringLiteral("NomeUtilizador"), QStringLiteral("DataEntrada"),
                          QStringLiteral("Password"), QStringLiteral("EMail")});
        BatchInsert group(c, QStringLiteral("UtilizGrp"),
                          {QStringLiteral("ApUtiliz"), QStringLiteral("ApGrp"), QStringLiteral("Estado")});
        BatchInsert site(c, QStringLiteral("UtilizInst"),
                         {QStringLiteral("ApUtiliz"), QStringLiteral("ApInst"), QStringLiteral("Estado")});
        for (int u = 1; u <= users; ++u) {
            // Entry times are one hour apart from the start. User 3, for example, entered at
            // 2020-01-01 11:00.
            user.add({QStringLiteral("Vigilante %1").arg(u), since.addSecs(qint64(u) * 3600),
                      QStringLiteral("senha"), QStringLiteral("vigilante%1@exemplo.pt").arg(u)});
            // Estado cycles through 0, 1 and 2 by the user number. User 1 gets 1 and user 3 gets
            // 0.
            group.add({u, 1, u % 3});
            site.add({u, 1, u % 3});
        }
    }
    {
        BatchInsert point(
            c, QStringLiteral("RondasPonto"),
            {QStringLiteral("ApIdInstalacao"), QStringLiteral("Activo"), QStringLiteral("DescLocal")});
        BatchInsert round(
            c, QStringLiteral("RondaNome"),
            {QStringLiteral("ApIdInstalacao"), QStringLiteral("Tempo"), QStringLiteral("NomeId")});
        BatchInsert entry(c, QStringLiteral("RondaPntValid"),
                          {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdPos"),
                           QStringLiteral("ApNomeId"), QStringLiteral("ApPntRonda")});
        // Every point gets one route entry for round 1, and every fourth point adds a round. The
        // default 3000 points therefore give 750 rounds and a route of 3000 entries, with IdPos
        // equal to p while p stays below 30000.
        for (int p = 1; p <= points; ++p) {
            point.add({1, 1, QStringLiteral("Ponto de ronda %1").arg(p)});
            if (p % 4 == 0)
                round.add({1, 60, QStringLiteral("Ronda %1").arg(p / 4)});
            entry.add({1, p % 30000, 1, p});
        }
    }
    c.commit();
}

// One list to time: the name printed in the table, the statement as lines, and its named
// parameters.
struct List {
    const char *name;
    QStringList sql;
    QVariantMap params;
};

// Builds the four lists. The users statement comes from UserListQuery::build on a Query with no
// connection, which is used only for its SQL lines. The scope is an administrator's view of group
// 1, with no filter text, sorted by name ascending.
QList<List> lists()
{
    const QVariantMap installation{{RoundConfigSql::installation, 1}};
    UserScope scope;
    scope.groupScope = true;
    scope.idGrupo = 1;
    scope.idRegUtilizador = 1;
    scope.administrator = true;
    Query users(nullptr);
    UserListQuery::build(users, scope, QString(), UserListQuery::ByName, UserListQuery::Ascending);
    return {{"users of the group, by name", users.sql(), {{QStringLiteral("PAR_ID_GRP"), 1}}},
            {"points of the installation", RoundConfigSql::points(), installation},
            {"rounds of the installation", RoundConfigSql::rounds(false), installation},
            {"route of a round",
             RoundConfigSql::route(),
             {{RoundConfigSql::installation, 1}, {RoundConfigSql::routeRound, 1}}}};
}

// The statement read raw: every value of every row taken, as a client that keeps nothing.
qint64 readRaw(Connection &c, const List &list)
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    // The lines are joined and passed through the connection's dialect before preparing, so the
    // raw side runs the dialect's form of the statement.
    q.prepare(c.dialect().translate(list.sql.join(QLatin1Char('\n'))));
    ParamBinder::bind(q, c.dialect(), list.params);
    q.exec();
    // The column count is taken once from the record, before the loop, rather than on every row.
    const int columns = q.record().count();
    qint64 rows = 0;
    while (q.next()) {
        // Each value is fetched and then dropped, so every column of every row is actually read.
        for (int i = 0; i < columns; ++i)
            q.value(i);
        ++rows;
    }
    return rows;
}

// Copies the statement and the parameters into a Query, opens it, and returns its record count.
// run compares that count with the raw one.
qint64 readQuery(Connection &c, const List &list)
{
    Query q(&c);
    q.sql() = list.sql;
    for (auto it = list.params.cbegin(); it != list.params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    return q.recordCount();
}

void run(const QStringList &arguments)
{
    // The database as the programs take it: their settings file, the options over it.
    ToolCommandLine line(
        QStringLiteral("The users and configuration lists beside their statements read raw."));
    line.parser().addOptions(
        {{QStringLiteral("repeat"), QStringLiteral("Runs of each variant; the median is printed."),
          QStringLiteral("n"), QStringLiteral("9")},
         {QStringLiteral("users"), QStringLiteral("Users made in an empty database."), QStringLiteral("n"),
          QStringLiteral("5000")},
         {QStringLiteral("points"), QStringLiteral("Points made in an empty database."), QStringLiteral("n"),
          QStringLiteral("3000")}});
    line.parse(arguments);
    if (line.answered())
        return;
    const ConnectionParams params = line.settings().connection;
    Connection c;
    c.setParams(params);
    c.open();
    // The fill runs only on an empty database, with users and points taken within 1 to 1000000. A
    // filled database is reused as it stands.
    if (isEmpty(c))
        fill(c, int(line.integer(QStringLiteral("users"), 1, 1000000)),
             int(line.integer(QStringLiteral("points"), 1, 1000000)));
    const int repeat = int(line.integer(QStringLiteral("repeat"), 1, 1000));
    std::printf("%s, median of %d runs\n", qPrintable(ToolCommandLine::describe(params)), repeat);
    std::printf("%-30s %8s %12s %12s %8s\n", "list", "rows", "raw ms", "Query ms", "x raw");
    for (const List &list : lists()) {
        qint64 raw = 0, ours = 0;
        // Raw and Query runs take turns in each round. ms[0] is the raw median and ms[1] the Query
        // median; 2.0 and 5.0 ms, for example, print 2.50 in the x raw column.
        const QList<double> ms = Interleaved::medians(
            repeat, {[&] { raw = readRaw(c, list); }, [&] { ours = readQuery(c, list); }});
        // A row-count mismatch goes to stderr, while the table still prints the Query count.
        if (raw != ours)
            std::fprintf(stderr, "%s: %lld rows raw, %lld through Query\n", list.name, raw, ours);
        std::printf("%-30s %8lld %12.2f %12.2f %8.2f\n", list.name, ours, ms[0], ms[1], ms[1] / ms[0]);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rondas-bench-lists"));
    return ToolMain::run([&app] { run(app.arguments()); });
}
