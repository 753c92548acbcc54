#pragma once

#include <QString>
#include <exception>
#include <utility>

// The application's default error display, the one place where an error that a window does not
// catch is shown: with its own message, captioned with the application title. The operation that
// raised it stops there; what it already wrote stays.
class ErrorDisplay
{
public:
    static void mostrar(const QString &message);
    static void mostrar(const std::exception &error);
    static QString messageOf(const std::exception &error);

    // Runs one operation of a window (a slot's body); an error it raises is shown here and ends
    // the operation. Returns false when it ended with an error.
    template <typename F>
    static bool executar(F &&operation)
    {
        try {
            std::forward<F>(operation)();
            return true;
        } catch (const std::exception &error) {
            mostrar(error);
            return false;
        }
    }
};
