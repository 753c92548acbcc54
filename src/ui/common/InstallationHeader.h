#pragma once

#include "core/session/Session.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The header of a window of one installation ("PainelCima"): the group's name (shown in group
// scope only), the installation's name, and "Cancelar/fechar" with, where the window has one, the
// close button. Both buttons close the window that holds the header.
class InstallationHeader : public QWidget
{
    Q_OBJECT

public:
    enum Buttons { CancelOnly, CancelAndClose };

    InstallationHeader(Buttons buttons, QWidget *window);

    // Shows the group (in group scope) and the name of the installation selected in the session,
    // and gives that selection to the window, which keeps it for its whole life.
    SelectedInstallation showSelection(const Session &session);

    QLabel *group() const { return m_group; }
    QLabel *installation() const { return m_installation; }

private:
    QLabel *m_group;
    QLabel *m_installation;
};
