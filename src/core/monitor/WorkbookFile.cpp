#include "core/monitor/WorkbookFile.h"

#include "core/util/AppError.h"
#include "xls/Workbook.h"

#include <QDir>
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
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("a pasta %1 não existe").arg(folder.absoluteFilePath());
    if (file.isDir())
        return QStringLiteral("é uma pasta");
    if (!folder.isWritable())
        return QStringLiteral("não tem permissão para escrever na pasta %1").arg(folder.absoluteFilePath());
    return save.errorString();
}

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw AppError(QStringLiteral("Não foi possível gravar o ficheiro %1: %2.").arg(path, reason));
}

} // namespace

void WorkbookFile::saveReplacing(const xls::Workbook &book, const QString &path)
{
    saveReplacing(book.toBytes(), path);
}

void WorkbookFile::saveReplacing(const QByteArray &bytes, const QString &path)
{
    const QFileInfo file(path);
    const bool existed = file.exists();
    if (existed && file.isFile() && !mayReplace(file))
        refuse(path, QStringLiteral("o ficheiro existente só pode ser lido, e fica como estava"));
    const QFile::Permissions mode = file.permissions();
    const uint owner = file.ownerId();
    const uint group = file.groupId();

    QSaveFile save(path);
    // Never written in place: a failure must leave the old file whole.
    save.setDirectWriteFallback(false);
    if (!save.open(QIODevice::WriteOnly) || save.write(bytes) != bytes.size() || !save.commit())
        refuse(path, whyNot(file, save));
    if (!existed)
        return;
    QFile::setPermissions(path, mode);
    if (::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), owner, group) != 0)
        refuse(path, QStringLiteral("gravado, mas o dono anterior não foi reposto"));
}
