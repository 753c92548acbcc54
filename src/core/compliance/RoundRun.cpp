/*
 * Text forms of a run: its duration as zero-padded hours, minutes and seconds, and its round's
 * name or a removal note.
 */
#include "core/compliance/RoundRun.h"

QString RoundRun::durationText() const
{
    const qint64 s = durationSeconds();
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString RoundRun::roundText() const
{
    return roundExists ? roundName : QStringLiteral("ronda %1 (removida)").arg(roundId);
}
