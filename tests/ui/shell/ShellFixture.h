#pragma once

#include "ModalDialogs.h"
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
// Runs `act` on the login dialog as soon as it is shown modally.
void onLoginDialog(std::function<void(TFEntradaPassword *)> act);
// Logs in through the real dialog; true when the session opened.
bool login(TFMain &main, const QString &name, const QString &password);
// Empty when a window opened in a tab is whole there, with nothing to scroll to; otherwise its
// minimum size and the room it had.
QString scrollsInItsTab(QWidget *window);
