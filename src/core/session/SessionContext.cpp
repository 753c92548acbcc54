/*
 * Chooses the folder for temporary files from the two environment values and normalises it to
 * forward slashes with a trailing one.
 */
#include "core/session/SessionContext.h"

#include <QDir>
#include <QFileInfo>

QString SessionContext::temporaryFolder(const QString &temp, const QString &tmpdir)
{
    // TEMP is tried before TMPDIR; an empty value or one that names no folder is skipped.
    for (const QString &candidate : {temp, tmpdir}) {
        if (candidate.isEmpty() || !QFileInfo(candidate).isDir())
            continue;
        const QString folder = QDir::fromNativeSeparators(candidate);
        // On Windows, for example, C:\Temp becomes C:/Temp/.
        return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    }
    return QStringLiteral("/tmp/");
}
