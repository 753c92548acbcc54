#include "core/monitor/WorkbookFile.h"

#include "core/util/FileReplace.h"
#include "xls/Workbook.h"

void WorkbookFile::saveReplacing(const xls::Workbook &book, const QString &path)
{
    FileReplace::write(path, book.toBytes());
}
