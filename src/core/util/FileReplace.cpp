/*
 * Replaces a file through QSaveFile, which writes a temporary file beside the target and renames
 * it over the target on commit. The byte overloads wrap the bytes in a fill function and go
 * through the same tryWrite, and write turns a false result into AppError carrying the reason.
 * Before writing, tryWrite refuses a file the user may not replace and records its mode and owner,
 * which it then puts back on the renamed file.
 */
#include "core/util/FileReplace.h"

#include "core/util/AppError.h"

#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

namespace
{

// Root may write any file; it still leaves alone one whose mode allows no one to write it.
bool mayReplace(const QFileInfo &file)
{
    if (::geteuid() != 0)
        return file.isWritable();
    return file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
}

// Why nothing could be written, in the user's terms where the cause is plain.
QString whyNot(const QFileInfo &file, const QSaveFile &save)
{
    // Causes are checked from the most basic one on; anything else falls back to QSaveFile's own
    // error text.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("a pasta %1 não existe").arg(folder.absoluteFilePath());
    if (file.isDir())
        return QStringLiteral("é uma pasta");
    if (!folder.isWritable())
        return QStringLiteral("não tem permissão para escrever na pasta %1").arg(folder.absoluteFilePath());
    return save.errorString();
}

std::function<bool(QFileDevice &)> writesAll(const QByteArray &bytes)
{
    // The lambda holds the bytes by reference, so it has to run while the caller's bytes are still
    // alive; a short write counts as a failure.
    return [&bytes](QFileDevice &file) { return file.write(bytes) == bytes.size(); };
}

} // namespace

bool FileReplace::tryWrite(const QString &path, const QByteArray &bytes, QString *why)
{
    return tryWrite(path, writesAll(bytes), why);
}

bool FileReplace::tryWrite(const QString &path, const std::function<bool(QFileDevice &)> &fill, QString *why)
{
    const QFileInfo file(path);
    const bool existed = file.exists();
    if (existed && file.isFile() && !mayReplace(file)) {
        if (why)
            *why = QStringLiteral("o ficheiro existente só pode ser lido, e fica como estava");
        return false;
    }
    // These are read before the rename, because the file renamed into place is a new file and does
    // not inherit them.
    const QFile::Permissions mode = file.permissions();
    const uint owner = file.ownerId();
    const uint group = file.groupId();

    QSaveFile save(path);
    // Never written in place: a file that cannot be replaced by renaming stays as it was.
    save.setDirectWriteFallback(false);
    if (!save.open(QIODevice::WriteOnly) || !fill(save) || !save.commit()) {
        if (why)
            *why = whyNot(file, save);
        return false;
    }
    // A file that did not exist before keeps the mode it was created with.
    if (!existed)
        return true;
    QFile::setPermissions(path, mode);
    // Only root can give the file back to another owner. A failed chown returns false even though
    // the new content is already in place.
    if (::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), owner, group) != 0) {
        if (why)
            *why = QStringLiteral("gravado, mas o dono anterior não foi reposto");
        return false;
    }
    return true;
}

void FileReplace::write(const QString &path, const QByteArray &bytes)
{
    write(path, writesAll(bytes));
}

void FileReplace::write(const QString &path, const std::function<bool(QFileDevice &)> &fill)
{
    QString why;
    if (!tryWrite(path, fill, &why))
        throw AppError(QStringLiteral("Não foi possível gravar o ficheiro %1: %2.").arg(path, why));
}
