#pragma once

#include <QString>

namespace xls
{
class Workbook;
}

// Saves a workbook so that a file of that name is replaced only by a complete new one: the
// workbook is written beside it and renamed over it at the end. A failure leaves an existing
// file as it was and raises AppError with the reason.
class WorkbookFile
{
public:
    static void saveReplacing(const xls::Workbook &book, const QString &path);
};
