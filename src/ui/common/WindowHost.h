#pragma once

#include <QString>

class Connection;
class MessageDialog;
class QWidget;
class Session;
struct AppSettings;

// What a child window asks of the main window: the session, the one connection, the two shared
// message dialogs, opening a saved document, a new tab, and the workstation's settings. Windows
// and the menu's factories take this instead of the main window itself.
class WindowHost
{
public:
    virtual ~WindowHost() = default;

    virtual const Session &session() const = 0;
    virtual Connection *MSLigacaoBD() const = 0;
    virtual MessageDialog *JanelaOK() const = 0;
    virtual MessageDialog *JanelaSimNao() const = 0;
    // Opens a saved document with its application; see DocumentOpener for the result codes.
    virtual int ShellOpenFile(QWidget *hWnd, const QString &AFileName, const QString &AParams,
                              const QString &ADefaultDir) = 0;
    // Adds a child window as a new, current tab.
    virtual void addWindow(QWidget *window) = 0;
    // The window on which editing dialogs centre.
    virtual QWidget *mainWindow() = 0;
    virtual const AppSettings &settings() const = 0;
};
