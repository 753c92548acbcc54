#pragma once

#include "core/compliance/RunStatus.h"

#include <QColor>

// The colour of a run's status in the lists: red late, orange incomplete, yellow over time,
// blue in progress, green complete, grey a removed round.
class RunColours
{
public:
    static QColor of(RunStatus status)
    {
        switch (status) {
        case RunStatus::Late:
            return QColor(0xf4, 0x9a, 0x9a);
        case RunStatus::Incomplete:
            return QColor(0xff, 0xcc, 0x80);
        case RunStatus::OverTime:
            return QColor(0xff, 0xf5, 0x9d);
        case RunStatus::InProgress:
            return QColor(0xbb, 0xde, 0xfb);
        case RunStatus::Complete:
            return QColor(0xc8, 0xe6, 0xc9);
        case RunStatus::UnknownRound:
            return QColor(0xe0, 0xe0, 0xe0);
        }
        return {};
    }
};
