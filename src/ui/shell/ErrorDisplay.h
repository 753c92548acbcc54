#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QObject;

// The application's default error display, the one place where an error that a window does not
// catch is shown: with its own message, captioned with the application title. The operation that
// raised it stops there; what it already wrote stays.
//
// Qt does not carry exceptions through its event loop, so every slot that can fail runs through
// run() or is connected as guarded(): the error ends at the slot's own boundary.
class ErrorDisplay
{
public:
    static void show(const QString &message);
    static void show(const std::exception &error);
    // The message as the user reads it: an AppError's own text, else what() as UTF-8.
    static QString messageOf(const std::exception &error);

    // Whether the display is on screen, waiting for the user.
    static bool showing();
    // Runs `next` once the display on screen is closed (at once when none is), so that a question
    // that follows an error comes after it rather than over it. Dropped when `context` is gone.
    static void afterClosed(QObject *context, std::function<void()> next);

    // Runs one operation of a window (a slot's body); an error it raises is shown here and ends
    // the operation. Returns false when it ended with an error.
    template <typename F> static bool run(F &&operation)
    {
        try {
            std::forward<F>(operation)();
            return true;
        } catch (const std::exception &error) {
            show(error);
        } catch (...) {
            showUnknown();
        }
        return false;
    }

    // A slot for connect(): the member function, run under run().
    //     connect(BtGravar, &QPushButton::clicked, this, ErrorDisplay::guarded(this, &TFX::BtGravarClick));
    template <typename T, typename... Args> static auto guarded(T *object, void (T::*slot)(Args...))
    {
        return [object, slot](Args... args) { run([&] { (object->*slot)(args...); }); };
    }

private:
    static void showUnknown();
};
