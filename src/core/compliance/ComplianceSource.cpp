#include "core/compliance/ComplianceSource.h"

#include "core/db/Connection.h"
#include "core/db/SqlRunner.h"

#include <QSqlQuery>
#include <algorithm>
#include <functional>

namespace
{

const QString ParInst = QStringLiteral("PAR_ID_INST");

// A date-time column's wall clock in milliseconds. SQLite's text ("yyyy-MM-ddTHH:mm:ss.zzz") is read
// field by field, since a local date-time built for every reading would cost more than the query;
// the other drivers' date-times, and any other text, go through the dialect.
qint64 wallMsOf(const Dialect &dialect, const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        const QStringView v(text);
        if (v.size() == 23 && v[4] == u'-' && v[7] == u'-' && v[13] == u':' && v[16] == u':' &&
            v[19] == u'.') {
            bool ok[7];
            const QDate date(v.mid(0, 4).toInt(&ok[0]), v.mid(5, 2).toInt(&ok[1]), v.mid(8, 2).toInt(&ok[2]));
            const int ms = ((v.mid(11, 2).toInt(&ok[3]) * 60 + v.mid(14, 2).toInt(&ok[4])) * 60 +
                            v.mid(17, 2).toInt(&ok[5])) *
                               1000 +
                           v.mid(20, 3).toInt(&ok[6]);
            if (date.isValid() && std::all_of(ok, ok + 7, [](bool b) { return b; }))
                return date.toJulianDay() * ComplianceReading::DayMs + ms;
        }
    }
    return ComplianceReading::wallMs(dialect.fromDatabase(value, ColumnType::DateTime).toDateTime());
}

QList<ComplianceReading> readAll(Connection &connection, QSqlQuery &q)
{
    const Dialect &dialect = connection.dialect();
    QList<ComplianceReading> out;
    while (q.next())
        out << ComplianceReading{
            q.value(0).toLongLong(),       q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
            wallMsOf(dialect, q.value(4)), q.value(5).toInt()};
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
             auto found = routes.rounds.find(q.value(0).toInt());
             if (found != routes.rounds.end())
                 found->points << q.value(1).toInt();
         });
    return routes;
}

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
    return q.next() ? q.value(0).toLongLong() : 0;
}
