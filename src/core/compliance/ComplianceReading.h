#pragma once

#include <QDateTime>

// One reading as the compliance of rounds needs it.
struct ComplianceReading {
    qint64 id = 0; // IdRegRdHist
    int installation = 0;
    int pointId = 0; // IdRondaPonto
    int roundId = 0; // ApRondaNome
    // DataPontoLido as the clock at the point showed it, in milliseconds (wallMs): runs count on
    // it without the time zone's rules, which would cost a conversion a reading.
    qint64 wall = 0;
    int code = 0; // CodigoErro

    QDateTime when() const { return fromWallMs(wall); }
    qint64 ms() const { return wall; }

    static qint64 wallMs(const QDateTime &t)
    {
        return t.date().toJulianDay() * DayMs + t.time().msecsSinceStartOfDay();
    }
    static QDateTime fromWallMs(qint64 ms)
    {
        return QDateTime(QDate::fromJulianDay(ms / DayMs), QTime::fromMSecsSinceStartOfDay(int(ms % DayMs)));
    }
    static constexpr qint64 DayMs = 86400000;
};
