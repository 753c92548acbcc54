#pragma once

#include <QString>

// A required text is blank when nothing is left of it once the blanks and control characters at
// both ends are removed. The text itself is stored as typed.
class BlankText
{
public:
    static bool isBlank(const QString &text);
};
