/*
 * Reads the compliance data with parameterised statements through SqlRunner. routes() runs four
 * statements on one installation, filling the rounds, point names and state texts, then each
 * round's point list. The two reading queries share the column list in Columns and one row
 * decoder, readAll, which turns each row into a ComplianceReading with its time as wall-clock
 * milliseconds. Date-time values in SQLite's text form are parsed by hand, and all others go
 * through the connection's Dialect. The rounds must be loaded before the route statement, which
 * only appends to rounds already present.
 */
#include "core/compliance/ComplianceSource.h"

#include "core/db/Connection.h"
#include "core/db/IntegerValue.h"
#include "core/db/SqlRunner.h"

#include <QSqlQuery>
#include <algorithm>
#include <functional>

namespace
{

// The parameter name bound by every installation-scoped statement here.
const QString ParInst = QStringLiteral("PAR_ID_INST");

// The number written in `count` digits at `at`, -1 when one of them is not a digit.
int digits(QStringView v, int at, int count)
{
    int n = 0;
    for (int i = at; i < at + count; ++i) {
        const char16_t c = v[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// A date-time column's wall clock in milliseconds. SQLite's text ("yyyy-MM-ddTHH:mm:ss.zzz") is read
// digit by digit, since a local date-time built for every reading would cost more than the query;
// the other drivers' date-times, and any other text, go through the dialect.
qint64 wallMsOf(const Dialect &dialect, const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QStringView v(*static_cast<const QString *>(value.constData()));
        // Example: "2026-12-13T08:05:09.250" gives fields {2026, 12, 13, 8, 5, 9, 250}, and the
        // time part is ((8*60+5)*60+9)*1000+250 = 29109250 ms added to the day's Julian number
        // times DayMs.
        if (v.size() == 23 && v[4] == u'-' && v[7] == u'-' && v[13] == u':' && v[16] == u':' &&
            v[19] == u'.') {
            const int fields[] = {digits(v, 0, 4),  digits(v, 5, 2),  digits(v, 8, 2), digits(v, 11, 2),
                                  digits(v, 14, 2), digits(v, 17, 2), digits(v, 20, 3)};
            const QDate date(fields[0], fields[1], fields[2]);
            // A -1 field, or a date such as month 13, makes the date invalid, so the value falls
            // through to the dialect path below.
            if (date.isValid() && std::all_of(fields, fields + 7, [](int f) { return f >= 0; }))
                return date.toJulianDay() * ComplianceReading::DayMs +
                       ((fields[3] * 60 + fields[4]) * 60 + fields[5]) * 1000 + fields[6];
        }
    }
    // Uses the same Julian-day scale as the fast path, so both paths give equal numbers for the
    // same moment.
    return ComplianceReading::wallMs(dialect.fromDatabase(value, ColumnType::DateTime).toDateTime());
}

int intOf(const QVariant &value)
{
    return int(IntegerValue::of(value));
}

// Takes the columns in Columns' order; only the key keeps its 64 bits, and the other integers
// narrow to int.
QList<ComplianceReading> readAll(Connection &connection, QSqlQuery &q)
{
    const Dialect &dialect = connection.dialect();
    QList<ComplianceReading> out;
    while (q.next())
        out << ComplianceReading{
            IntegerValue::of(q.value(0)),  intOf(q.value(1)), intOf(q.value(2)), intOf(q.value(3)),
            wallMsOf(dialect, q.value(4)), intOf(q.value(5))};
    return out;
}

} // namespace

InstallationRoutes ComplianceSource::routes(Connection &connection, int installation)
{
    InstallationRoutes routes;
    // Each row of a statement on the installation.
    auto each = [&](const char *sql, const std::function<void(const QSqlQuery &)> &row) {
        QSqlQuery q = SqlRunner::run(connection, QLatin1String(sql), {{ParInst, installation}});
        while (q.next())
            row(q);
    };
    each("Select IdRegRdNome, Tempo, NomeId from RondaNome Where ApIdInstalacao = :PAR_ID_INST",
         [&](const QSqlQuery &q) {
             const int id = q.value(0).toInt();
             // Name comes from column 2 (NomeId) and Tempo from column 1; the point list starts
             // empty and is filled by the last statement.
             routes.rounds.insert(id, RoundRoute{id, q.value(2).toString(), q.value(1).toInt(), {}});
         });
    each("Select IdReRdPnt, DescLocal from RondasPonto Where ApIdInstalacao = :PAR_ID_INST",
         [&](const QSqlQuery &q) { routes.pointNames.insert(q.value(0).toInt(), q.value(1).toString()); });
    each("Select IdRegRdEst, Avisos from RondasEstado Where ApIdInstalacao = :PAR_ID_INST",
         [&](const QSqlQuery &q) { routes.stateTexts.insert(q.value(0).toInt(), q.value(1).toString()); });
    // The route as the validation walks it: entries in the order added, of points that exist.
    each("Select ApNomeId, ApPntRonda from RondaPntValid, RondaNome, RondasPonto "
         "Where RondaNome.ApIdInstalacao = :PAR_ID_INST "
         "AND RondaPntValid.ApNomeId = RondaNome.IdRegRdNome "
         "AND RondasPonto.IdReRdPnt = RondaPntValid.ApPntRonda "
         "Order By RondaPntValid.ApNomeId, RondaPntValid.IdRegRdPVal",
         [&](const QSqlQuery &q) {
             // A route row whose round is not in the hash is dropped.
             auto found = routes.rounds.find(q.value(0).toInt());
             if (found != routes.rounds.end())
                 found->points << q.value(1).toInt();
         });
    return routes;
}

// from is included and to is excluded, and the ordering matches LiveCompliance's earlier().
QList<ComplianceReading> ComplianceSource::readings(Connection &connection, int installation,
                                                    const QDateTime &from, const QDateTime &to)
{
    QSqlQuery q = SqlRunner::run(
        connection,
        QLatin1String(Columns) + QStringLiteral("Where ApIdInstalacao = :PAR_ID_INST "
                                                "AND DataPontoLido >= :PAR_INI AND DataPontoLido < :PAR_FIM "
                                                "Order By DataPontoLido, IdRegRdHist"),
        {{ParInst, installation}, {QStringLiteral("PAR_INI"), from}, {QStringLiteral("PAR_FIM"), to}});
    return readAll(connection, q);
}

// Has no installation filter, so callers skip the installations they do not track.
QList<ComplianceReading> ComplianceSource::readingsAfter(Connection &connection, qint64 lastKey)
{
    QSqlQuery q = SqlRunner::run(connection,
                                 QLatin1String(Columns) + QStringLiteral("Where IdRegRdHist > :PAR_ULT_ID "
                                                                         "Order By IdRegRdHist"),
                                 {{QStringLiteral("PAR_ULT_ID"), lastKey}});
    return readAll(connection, q);
}

qint64 ComplianceSource::lastKey(Connection &connection)
{
    QSqlQuery q =
        SqlRunner::run(connection, QStringLiteral("Select MAX(IdRegRdHist) from RondasHistorial"), {});
    // With no row this gives 0; on an empty table MAX yields NULL, which also converts to 0.
    return q.next() ? q.value(0).toLongLong() : 0;
}
