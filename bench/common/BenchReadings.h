#pragma once
// What the benchmarks' own databases hold: points of installation 1 named "Ponto de ronda N", and
// readings written through one prepared statement.
#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"

namespace BenchReadings
{

inline void addPoints(Connection &c, int count)
{
    BatchInsert points(
        c, QStringLiteral("RondasPonto"),
        {QStringLiteral("ApIdInstalacao"), QStringLiteral("Activo"), QStringLiteral("DescLocal")});
    for (int p = 0; p < count; ++p)
        points.add({1, 1, QStringLiteral("Ponto de ronda %1").arg(p)});
}

// Takes {installation, point, round, time, problem code, remark, e-mail sent} for each reading.
inline BatchInsert readings(Connection &c)
{
    return BatchInsert(c, QStringLiteral("RondasHistorial"),
                       {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdRondaPonto"),
                        QStringLiteral("ApRondaNome"), QStringLiteral("DataPontoLido"),
                        QStringLiteral("CodigoErro"), QStringLiteral("Obs"), QStringLiteral("Email")});
}

} // namespace BenchReadings
