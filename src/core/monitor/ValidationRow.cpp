/*
 * Maps a grid row's status to the image tag its status cell shows.
 */
#include "core/monitor/ValidationRow.h"

QString ValidationRow::picture() const
{
    switch (status) {
    case Read:
        return QStringLiteral("<IMG src=\"RondasOK.jpg\" align=\"middle\">");
    case ReadWithProblem:
        return QStringLiteral("<IMG src=\"RondasProb.jpg\" align=\"middle\">");
    case NotRead:
        return QStringLiteral("<IMG src=\"RondaSLeit.jpg\" align=\"middle\">");
    // Empty, or any number outside the three statuses, shows no picture.
    default:
        return {};
    }
}
