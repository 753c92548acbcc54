#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The save-file dialog of the exports: proposes a name, filters by one extension and adds it to a
// name typed without one. Tests give it its next answers instead of a user (a file name, or an
// empty text for a dismissed dialog); the names it proposed are kept for them.
class SaveFileDialog
{
public:
    // filter as "xls|*.xls"; returns the chosen path, empty when the user did not accept.
    static QString ask(QWidget *parent, const QString &proposed, const QString &defaultSuffix,
                       const QString &filter);

    static void queueAnswer(const QString &path);
    static void clear();
    static const QStringList &proposed();
    // The name with the suffix added when it has none.
    static QString withSuffix(const QString &path, const QString &defaultSuffix);
};
