#pragma once

#include "TestRows.h"
#include "core/db/Connection.h"
#include "core/session/AppSettings.h"

#include "ui/main/MdiTabSet.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <memory>

class TFMain;
class TFEntradaPassword;

// A test database's rows, and the settings that start a main window on it.
class ShellFixture : public TestRows
{
public:
    using TestRows::TestRows;

    AppSettings settings(ScopeKind kind, int id) const;
};

// Shows the main window and makes the first connection attempt, with the start timer shortened.
std::unique_ptr<TFMain> startMain(const AppSettings &settings, int timerMs = 10);
// Waits until the scope is loaded (the window enabled and "iniciar sessão" enabled).
bool waitStarted(TFMain &main);
// Runs `act` on the first modal widget for which it returns true, as soon as one is shown.
void onModalWidget(std::function<bool(QWidget *)> act);
// Runs `act` on the dialog of class T as soon as it is shown modally.
template <typename T> void onModal(std::function<void(T *)> act)
{
    onModalWidget([act](QWidget *widget) {
        T *dialog = qobject_cast<T *>(widget);
        if (dialog)
            act(dialog);
        return dialog != nullptr;
    });
}
// Runs `act` on the login dialog as soon as it is shown modally.
void onLoginDialog(std::function<void(TFEntradaPassword *)> act);
// Logs in through the real dialog; true when the session opened.
bool login(TFMain &main, const QString &name, const QString &password);

// A window's control found by its objectName, as a user finds it by what it shows; fails the
// test when it is missing.
template <typename T> T *control(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("No control %s in %s", name, qPrintable(window.objectName()));
    return found;
}
