/*
 * Runs the lookups shared by the report commands on a Query that the caller supplies. Each
 * function closes whatever the query held, sets its SQL and parameters, and then opens it. The two
 * name lookups throw AppError when no row comes back, and they close the query before returning.
 * openReadings leaves the query open for the caller to read rows from and close.
 */
#include "ReportSource.h"

#include "ReportCommandLine.h"
#include "core/db/Query.h"
#include "core/monitor/HistorySql.h"
#include "core/util/AppError.h"

#include <QFile>

namespace ReportSource
{

QString installationName(Query &query, int id)
{
    query.close();
    query.sql() = {QStringLiteral("Select NomeInstalacao from Instalacao Where IdRegInst = :PAR_ID_INST")};
    query.setParam(QStringLiteral("PAR_ID_INST"), id);
    query.open();
    if (query.isEmpty())
        throw AppError(QStringLiteral("a instalação %1 não existe").arg(id));
    const QString name = query.value(QStringLiteral("NomeInstalacao")).toString();
    query.close();
    return name;
}

QString roundName(Query &query, int installation, int round)
{
    query.close();
    // The round is matched together with its installation, so a round id from another installation
    // reads as missing.
    query.sql() = {QStringLiteral("Select NomeId from RondaNome Where IdRegRdNome = :PAR_ID_RD "),
                   QStringLiteral("AND ApIdInstalacao = :PAR_ID_INST")};
    query.setParam(QStringLiteral("PAR_ID_RD"), round);
    query.setParam(QStringLiteral("PAR_ID_INST"), installation);
    query.open();
    if (query.isEmpty())
        throw AppError(QStringLiteral("a ronda %1 não existe na instalação %2").arg(round).arg(installation));
    const QString name = query.value(QStringLiteral("NomeId")).toString();
    query.close();
    return name;
}

void openReadings(Query &query, const HistoryFilter &filter)
{
    const HistorySql::Statement statement = HistorySql::build(filter);
    query.close();
    query.sql() = statement.lines;
    for (auto it = statement.params.begin(); it != statement.params.end(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
}

QString templatePath(const ReportCommandLine &line, const QString &name)
{
    // The folder and the name are joined with no separator added between them.
    const QString path = line.templateFolder() + name;
    if (!QFile::exists(path))
        throw AppError(QStringLiteral("Modelo não encontrado: %1").arg(path));
    return path;
}

} // namespace ReportSource
