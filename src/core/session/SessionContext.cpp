#include "core/session/SessionContext.h"

#include <QDir>
#include <QFileInfo>

QString SessionContext::temporaryFolder(const QString &temp, const QString &dirAplicacao)
{
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        return dirAplicacao;
    const QString folder = QDir::fromNativeSeparators(temp);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
