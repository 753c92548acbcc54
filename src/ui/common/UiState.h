#pragma once

#include <QByteArray>
#include <QString>

// What the screens remember between runs: the folder of the last save and the main window's
// geometry. Kept in a file of its own beside the settings file (rondas/ecra.ini in the user's
// configuration folder), since the settings file refuses keys it does not know.
class UiState
{
public:
    // The folder a save dialog starts in: the last one used, else the user's documents folder
    // (else the home folder); ends with "/".
    static QString saveFolder();
    static void rememberSaveFolder(const QString &folder);

    static QByteArray mainGeometry();
    static void rememberMainGeometry(const QByteArray &geometry);
};
