/*
 * Reads and writes the remembered screen state in an INI file under the generic configuration
 * folder. Each call opens a fresh QSettings on that file, so no settings object is held between
 * calls.
 */
#include "ui/common/UiState.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace
{

const QString SaveFolderKey = QStringLiteral("dialogos/pasta");
const QString GeometryKey = QStringLiteral("janela/geometria");

QSettings state()
{
    return QSettings(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                         .filePath(QStringLiteral("rondas/ecra.ini")),
                     QSettings::IniFormat);
}

QString withDelimiter(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString UiState::saveFolder()
{
    const QString remembered = state().value(SaveFolderKey).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return withDelimiter(remembered);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return withDelimiter(documents);
    return withDelimiter(QDir::homePath());
}

void UiState::rememberSaveFolder(const QString &folder)
{
    state().setValue(SaveFolderKey, folder);
}

QByteArray UiState::mainGeometry()
{
    // Empty when nothing has been stored yet.
    return state().value(GeometryKey).toByteArray();
}

void UiState::rememberMainGeometry(const QByteArray &geometry)
{
    state().setValue(GeometryKey, geometry);
}
