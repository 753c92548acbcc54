#pragma once

#include <QDateTime>

// The workstation's clock. Tests set it to a fixed moment.
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // An invalid moment gives the real clock back.
    static void setNow(const QDateTime &moment);
};
