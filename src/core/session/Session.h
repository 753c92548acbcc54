#pragma once

#include "core/session/SessionContext.h"

#include <QString>

// The installation that a window works on: the one selected in the main window's installation
// list when the window was created, kept for the window's whole life.
struct SelectedInstallation {
    int id = 0;        // cIdInstalacaoSel
    QString name;      // the list item's text
    QString groupName; // the scope's group (StGrupo), empty in installation scope
};

// What every window may read of the session: connection and login state, the scope and its
// installations, the logged-in user and his rights, the folders; and the installation selected now.
class Session
{
public:
    virtual ~Session() = default;

    virtual const SessionContext &context() const = 0;
    virtual SelectedInstallation selectedInstallation() const = 0;
};
