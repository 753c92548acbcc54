#pragma once

#include "core/reports/StateEntry.h"

class Connection;

// The state table of an installation: entry 0 for the readings without problem, then every
// active state in ascending key, however many there are.
class ActiveStates
{
public:
    static const QString &noProblemText();
    static StateTable load(Connection &connection, int idInstalacao);
};
