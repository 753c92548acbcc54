#include "core/reports/ActiveStates.h"

#include "core/db/Query.h"

const QString &ActiveStates::noProblemText()
{
    static const QString text = QStringLiteral("SEM PROBLEMAS - OK");
    return text;
}

StateTable ActiveStates::load(Query &MSEst, int cIdInstalacaoSel)
{
    MSEst.close();
    MSEst.sql().clear();
    MSEst.sql() << QStringLiteral(
        "Select * from RondasEstado Where ApIdInstalacao = :PAR_ID_INST AND Activo = 1 Order By IdRegRdEst");
    MSEst.setParam(QStringLiteral("PAR_ID_INST"), cIdInstalacaoSel);
    MSEst.open();
    StateTable table{{0, noProblemText()}};
    for (int row = 0; row < MSEst.recordCount(); ++row)
        table << StateEntry{MSEst.valueAt(row, QStringLiteral("IdRegRdEst")).toInt(),
                            MSEst.valueAt(row, QStringLiteral("Avisos")).toString()};
    MSEst.close();
    return table;
}
