#pragma once

#include <QtGlobal>

// How much demo data to make. Sizes are per installation and day unless said otherwise.
struct DemoDataOptions {
    int installations = 6;     // in all: the last one belongs to no group
    int days = 90;             // readings over the last `days` days, today included (up to now)
    int readingsPerDay = 80;   // per installation, before missed points
    qint64 totalReadings = 0;  // when set: about this many readings in all (readingsPerDay follows)
    double photoShare = 0.2;   // share of readings with a control photo
    double problemShare = 0.1; // share of readings that report a problem
    double missedShare = 0.05; // share of points left out of a walked round
    int batchSize = 5000;      // readings per transaction
    quint32 seed = 1968;

    // The embedded database's first filling: a few seconds of work, few and small photos.
    static DemoDataOptions embedded()
    {
        DemoDataOptions o;
        o.installations = 5;
        o.days = 60;
        o.readingsPerDay = 48;
        o.photoShare = 0.02;
        return o;
    }
};
