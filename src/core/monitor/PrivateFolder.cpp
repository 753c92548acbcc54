/*
 * Creates or checks the folder "rondas-<uid>" inside the shared folder and returns its path,
 * throwing AppError when it cannot be made or is not private.
 */
#include "core/monitor/PrivateFolder.h"

#include "core/util/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

QString PrivateFolder::in(const QString &sharedFolder)
{
    const QString path = QDir(sharedFolder).filePath(QStringLiteral("rondas-%1").arg(::getuid()));
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is allowed so that an existing folder is checked below rather than refused.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw AppError(QStringLiteral("Não foi possível criar a pasta temporária %1...").arg(path));
    struct stat st {
    };
    // lstat does not follow links, so a symbolic link fails S_ISDIR. Any group or other permission
    // bit (077) also refuses the folder.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        throw AppError(QStringLiteral("A pasta temporária %1 não é só sua...").arg(path));
    return path + QLatin1Char('/');
}
