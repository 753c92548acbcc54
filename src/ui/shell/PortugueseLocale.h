#pragma once

class QCoreApplication;

// The program speaks European Portuguese, Qt's own widgets and dialogs included: the default
// locale (month and day names of the date pickers' calendars, numbers) is Portugal's, and Qt's
// translations for it are loaded when the system has them (Debian: qt6-translations-l10n).
class PortugueseLocale
{
public:
    static void install(QCoreApplication &app);
};
