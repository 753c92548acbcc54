#pragma once

#include <QWidget>
#include <functional>

// Answers a window's modal dialog from a test: `act` runs on the first modal widget for which it
// returns true, as soon as one is shown.
void onModalWidget(std::function<bool(QWidget *)> act);

// Runs `act` on the next modal dialog of class T as soon as it is shown; `act` ends it.
template <typename T> void onModal(std::function<void(T *)> act)
{
    onModalWidget([act](QWidget *widget) {
        T *dialog = qobject_cast<T *>(widget);
        if (dialog)
            act(dialog);
        return dialog != nullptr;
    });
}

// A window's control found by its objectName, as a user finds it by what it shows; fails the
// test when it is missing.
template <typename T> T *control(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("No control %s in %s", name, qPrintable(window.objectName()));
    return found;
}
