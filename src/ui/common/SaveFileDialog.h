#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The save-file dialog of the exports and the photo viewer, in Portuguese: proposes a name in the
// folder of the last save (else the user's documents folder), filters by one extension and adds
// it to a name typed without one; the folder of an accepted name is remembered. Tests give it its
// next answers instead of a user (a file name, or an empty text for a dismissed dialog); the
// paths it proposed are kept for them.
class SaveFileDialog
{
public:
    // name: the proposed file name, without folder; filter as "xls|*.xls". Returns the chosen
    // path, empty when the user did not accept.
    static QString ask(QWidget *parent, const QString &name, const QString &defaultSuffix,
                       const QString &filter);

    static void queueAnswer(const QString &path);
    static void clear();
    static const QStringList &proposed();
    // The name with the suffix added when it has none.
    static QString withSuffix(const QString &path, const QString &defaultSuffix);
};
