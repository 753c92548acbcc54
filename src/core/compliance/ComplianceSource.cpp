#include "core/compliance/ComplianceSource.h"

#include "core/db/Connection.h"
#include "core/db/SqlRunner.h"

#include <QSqlQuery>
#include <functional>

namespace
{

const QString ParInst = QStringLiteral("PAR_ID_INST");

QList<ComplianceReading> readAll(Connection &connection, QSqlQuery &q)
{
    const Dialect &dialect = connection.dialect();
    QList<ComplianceReading> out;
    while (q.next())
        out << ComplianceReading{q.value(0).toLongLong(),
                                 q.value(1).toInt(),
                                 q.value(2).toInt(),
                                 q.value(3).toInt(),
                                 dialect.fromDatabase(q.value(4), ColumnType::DateTime).toDateTime(),
                                 q.value(5).toInt()};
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
