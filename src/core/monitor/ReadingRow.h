#pragma once

#include <QDateTime>
#include <QString>

// One reading of the readings list as the readings export writes it.
struct ReadingRow {
    QDateTime when;  // DataPontoLido
    QString desc;    // the point's DescLocal
    QString problem; // the problem text ("OK" for a reading in order)
};
