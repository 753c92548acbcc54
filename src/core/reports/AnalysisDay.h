#pragma once

#include <QDateTime>
#include <QString>

// One day of the analysis's period and its counts of readings.
struct AnalysisDay {
    QDateTime Data;  // its first millisecond
    QDateTime DataF; // its last millisecond
    QString DsTxt;   // its weekday letter
    bool FSem = false;
    quint32 Ctg = 0;   // readings without problem
    quint32 Check = 0; // all readings
};
