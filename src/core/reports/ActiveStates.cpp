/*
 * Builds the report state table: a fixed no-problem entry, then the installation's active states.
 */
#include "core/reports/ActiveStates.h"

#include "core/config/StateRows.h"

const QString &ActiveStates::noProblemText()
{
    // One static instance, so the reference returned stays valid for callers.
    static const QString text = QStringLiteral("SEM PROBLEMAS - OK");
    return text;
}

StateTable ActiveStates::load(Connection &connection, int idInstalacao)
{
    // Entry 0 carries code 0, so readings without a problem map to it.
    StateTable table{{0, noProblemText()}};
    for (const StateRows::Row &row : StateRows::load(connection, idInstalacao, StateRows::ActiveOnly))
        table << StateEntry{row.id, row.text};
    return table;
}
