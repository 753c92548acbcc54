/*
 * Builds the readings query from a HistoryFilter by appending SQL pieces and recording the value
 * each named parameter binds to. The optional conditions add their parameter only when their piece
 * is added, while the period and installation parameters are always bound.
 */
#include "core/monitor/HistorySql.h"

#include "core/db/LikePattern.h"
#include "core/util/DayBounds.h"

HistorySql::Statement HistorySql::build(const HistoryFilter &filter)
{
    Statement s;
    s.lines << QStringLiteral(
        "Select * from RondasHistorial, RondasPonto Where (RondasHistorial.ApIdInstalacao = :PAR_ID_INST) "
        "AND (DataPontoLido >= :PAR_INI AND DataPontoLido < :PAR_FIM) AND RondasPonto.IdReRdPnt = "
        "IdRondaPonto ");
    // Problem::Any adds no condition on CodigoErro.
    if (filter.problem == HistoryFilter::Problem::WithProblem) {
        s.lines << QStringLiteral(" AND CodigoErro > 0 ");
    } else if (filter.problem == HistoryFilter::Problem::Code) {
        s.lines << QStringLiteral(" AND CodigoErro = :PAR_COD_ERRO");
        // A code of 0 selects readings with no error, since CodigoErro > 0 marks a problem.
        s.params.insert(QStringLiteral("PAR_COD_ERRO"), filter.problemCode);
    }
    if (!filter.pointSearch.isEmpty()) {
        s.lines << QStringLiteral(" AND UPPER(DescLocal) LIKE :PAR_EdProcDescLocal");
        s.params.insert(QStringLiteral("PAR_EdProcDescLocal"), LikePattern::search(filter.pointSearch));
    }
    if (filter.roundId >= 0) {
        s.lines << QStringLiteral(" AND ApRondaNome = :PAR_RDNOME ");
        s.params.insert(QStringLiteral("PAR_RDNOME"), filter.roundId);
    }
    s.params.insert(QStringLiteral("PAR_INI"), filter.start);
    // The upper bound is compared with "<", so DayBounds::after(filter.end) decides the last
    // moment included.
    s.params.insert(QStringLiteral("PAR_FIM"), DayBounds::after(filter.end));
    s.params.insert(QStringLiteral("PAR_ID_INST"), filter.idInstalacao);
    static const QString orderings[] = {QStringLiteral(" Order By DataPontoLido "),
                                        QStringLiteral(" Order By UPPER(DescLocal)"),
                                        QStringLiteral(" Order By CodigoErro")};
    // Indexed by the enum's value, so the array order must follow Order's values 0, 1 and 2; a new
    // Order needs an entry here.
    s.lines << orderings[int(filter.order)];
    s.lines << (filter.descending ? QStringLiteral(" desc") : QStringLiteral(" asc"));
    return s;
}
