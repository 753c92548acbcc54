#include "core/util/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

QString withSlash(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

} // namespace

QString DataFolder::path()
{
    return forExecutableIn(QCoreApplication::applicationDirPath());
}

// Beside the executable wins when its templates are there, so that a build tree never reads an
// older installation's files. With neither folder present the executable's own folder is named,
// as the build tree would have it, so that the message about a missing template points somewhere.
QString DataFolder::forExecutableIn(const QString &executableFolder)
{
    const QDir beside(executableFolder);
    if (beside.exists(QStringLiteral("Relatorios")))
        return withSlash(beside.absolutePath());
    const QString installed = beside.absoluteFilePath(QStringLiteral("../share/rondas"));
    if (QFileInfo(installed).isDir())
        return withSlash(installed);
    return withSlash(beside.absolutePath());
}

QString DataFolder::sqlServerSchema(const QString &folder)
{
    return folder + QStringLiteral("sqlserver-schema.sql");
}
