#include "core/util/FileReplace.h"

#include "core/util/AppError.h"

#include <QSaveFile>

bool FileReplace::tryWrite(const QString &path, const QByteArray &bytes, QString *why)
{
    QSaveFile file(path);
    // Never written in place: a file that cannot be replaced by renaming stays as it was.
    file.setDirectWriteFallback(false);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (why)
        *why = file.errorString();
    return false;
}

void FileReplace::write(const QString &path, const QByteArray &bytes)
{
    QString why;
    if (!tryWrite(path, bytes, &why))
        throw AppError(QStringLiteral("Não foi possível gravar o ficheiro %1: %2").arg(path, why));
}
