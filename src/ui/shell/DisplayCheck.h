#pragma once

#include <QString>

// Whether the program can show windows. Without a display Qt would abort the program (exit 134)
// with its own English text; the program instead says "sem ecrã" in one line and exits 2.
class DisplayCheck
{
public:
    static constexpr int ExitCode = 2;

    // Why no display can be reached, from the environment alone; empty when one may be.
    static QString missingReason();
    // Until the application object is made: Qt's fatal "could not connect to display" becomes
    // the same one line and exit code.
    static void guardStart();
    static void endGuard();
    // Prints "rondas: sem ecrã: <reason>".
    static void report(const QString &reason);
};
