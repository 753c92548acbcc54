#pragma once

#include <QString>

// A route entry's position: a 16-bit signed whole number. Text that holds no whole number counts
// as 0; a number outside the range is refused with a message that names the range.
class RoutePosition
{
public:
    static constexpr int minimum = -32768;
    static constexpr int maximum = 32767;

    static qint64 fromText(const QString &text);
    static bool inRange(qint64 value) { return value >= minimum && value <= maximum; }
    static QString outOfRangeMessage();
};
