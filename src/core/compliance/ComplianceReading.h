#pragma once

#include <QDateTime>

// One reading as the compliance of rounds needs it.
struct ComplianceReading {
    qint64 id = 0; // IdRegRdHist
    int installation = 0;
    int pointId = 0; // IdRondaPonto
    int roundId = 0; // ApRondaNome
    QDateTime when;  // DataPontoLido
    int code = 0;    // CodigoErro

    // The wall-clock time as milliseconds, for arithmetic: readings are kept as the clock at the
    // point showed them, and counting on them with the time zone's rules costs a conversion a step.
    static qint64 wallMs(const QDateTime &t)
    {
        return t.date().toJulianDay() * 86400000LL + t.time().msecsSinceStartOfDay();
    }
    qint64 ms() const { return wallMs(when); }
};
