#pragma once

#include <QString>

// What became of a run of a round.
enum class RunStatus { Complete, Incomplete, OverTime, InProgress, Late, UnknownRound };

namespace RunStatusText
{
// The status as the lists and workbooks show it.
QString of(RunStatus status);
// Every status, in the order of the enum.
QList<RunStatus> all();
} // namespace RunStatusText
