#pragma once

#include <QString>
#include <functional>

namespace xls
{
class Workbook;
}

// Saves a workbook so that a file of that name is replaced only by a complete new one: the
// workbook is written beside it and renamed over it at the end. An existing file is replaced only
// when its mode lets the user write it (root included: a file marked read-only stays as it is),
// and the new one keeps its mode and owner. A failure leaves an existing file as it was and
// raises AppError saying why.
class WorkbookFile
{
public:
    static void saveReplacing(const xls::Workbook &book, const QString &path);
    // Opens the template, lets `fill` write into it and saves the result under path as above:
    // the one "open, fill, save" of the monitoring exports, for the window and the report command.
    static void fromTemplate(const QString &templatePath, const QString &path,
                             const std::function<void(xls::Workbook &)> &fill);
    static void saveReplacing(const QByteArray &bytes, const QString &path);
};
