#pragma once

#include <QString>

// Tells the desktop of a new warning through its notification service (the freedesktop
// notifications on the session bus). A desktop without one, or a build without D-Bus, shows
// nothing and says nothing: the warnings panel holds the warning anyway.
class DesktopNotifier
{
public:
    static void notify(const QString &title, const QString &text);
};
