#include "core/monitor/WorkbookFile.h"

#include "core/util/AppError.h"
#include "xls/Workbook.h"

#include <QSaveFile>

void WorkbookFile::saveReplacing(const xls::Workbook &book, const QString &path)
{
    const QByteArray bytes = book.toBytes();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(
            QStringLiteral("Não foi possível gravar o ficheiro %1: %2").arg(path, file.errorString()));
}
