/*
 * Gives each run status the text the lists and workbooks show, and lists all six statuses in the
 * order of the enum; a value outside the enum gets an empty string.
 */
#include "core/compliance/RunStatus.h"

#include <QList>

QString RunStatusText::of(RunStatus status)
{
    switch (status) {
    case RunStatus::Complete:
        return QStringLiteral("completa");
    case RunStatus::Incomplete:
        return QStringLiteral("incompleta");
    case RunStatus::OverTime:
        return QStringLiteral("fora de tempo");
    case RunStatus::InProgress:
        return QStringLiteral("em curso");
    case RunStatus::Late:
        return QStringLiteral("atrasada");
    case RunStatus::UnknownRound:
        return QStringLiteral("ronda inexistente");
    }
    // Reached only for a value that none of the six cases matches.
    return {};
}

QList<RunStatus> RunStatusText::all()
{
    // When a status is added to the enum, add it here too, in the same place.
    return {RunStatus::Complete,   RunStatus::Incomplete, RunStatus::OverTime,
            RunStatus::InProgress, RunStatus::Late,       RunStatus::UnknownRound};
}
