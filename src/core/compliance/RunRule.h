#pragma once

#include <QDateTime>
#include <QString>

// Where one run of a round ends and the next begins, and what counts as a fast step. The README's
// "Round compliance" section states the rule in words; this is its one implementation.
struct RunRule {
    int gapWithoutTempoMinutes = 60; // the gap limit of a round whose Tempo is 0 (or unknown)
    int fastStepSeconds = 20;        // two readings of different points closer than this are a fast step

    // The longest gap between two readings of the same run: twice Tempo, at least 30 minutes.
    qint64 gapLimitSeconds(int tempoMinutes) const
    {
        if (tempoMinutes <= 0)
            return qint64(gapWithoutTempoMinutes) * 60;
        return qMax<qint64>(2 * qint64(tempoMinutes), 30) * 60;
    }

    // The rule in a line, for the workbook's heading.
    QString text() const
    {
        return QStringLiteral("nova execução após um intervalo acima de 2 × Tempo (mínimo 30 min; sem Tempo: "
                              "%1 min); passo rápido abaixo de %2 s")
            .arg(gapWithoutTempoMinutes)
            .arg(fastStepSeconds);
    }
};
