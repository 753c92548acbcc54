#pragma once

#include "core/reports/StateEntry.h"

class Query;

// The state table of an installation: entry 0 for the readings without problem, then every
// active state in ascending key, however many there are.
class ActiveStates
{
public:
    static const QString &noProblemText();
    // Runs on the caller's query (its SQL is replaced) and leaves it closed.
    static StateTable load(Query &MSEst, int cIdInstalacaoSel);
};
