/*
 * Returns the one process-wide readings hub, created on first use.
 */
#include "ui/compliance/LiveReadings.h"

LiveReadings &LiveReadings::instance()
{
    static LiveReadings hub;
    return hub;
}
