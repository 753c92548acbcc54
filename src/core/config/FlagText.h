#pragma once

#include <QString>
#include <QVariant>

// How a 16-bit on/off flag reads in the lists: "LIGADO" when it is not 0, "DESLIGADO" when it is 0
// or missing.
class FlagText
{
public:
    static QString of(const QVariant &flag);
};
