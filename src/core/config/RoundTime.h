#pragma once

#include <QString>

// The maximum duration of a round in whole minutes, typed as up to four digits.
class RoundTime
{
public:
    // The characters the field lets through: the digits, and backspace, enter and escape.
    static bool keyPasses(QChar key);
    // The minutes stored for the typed text: its integer value, or 0 when it holds none.
    static int minutes(const QString &text);
};
