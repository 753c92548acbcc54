/*
 * Writes workbooks or raw bytes to a path through FileReplace, and runs the open, fill and save
 * sequence for template exports.
 */
#include "core/monitor/WorkbookFile.h"

#include "core/util/FileReplace.h"
#include "xls/Workbook.h"

#include <QFileDevice>

void WorkbookFile::saveReplacing(const xls::Workbook &book, const QString &path)
{
    // The whole workbook is written into the device that FileReplace hands over, and the write is
    // then reported as a success.
    FileReplace::write(path, [&book](QFileDevice &file) {
        book.writeTo(file);
        return true;
    });
}

void WorkbookFile::fromTemplate(const QString &templatePath, const QString &path,
                                const std::function<void(xls::Workbook &)> &fill)
{
    xls::Workbook book;
    // The template must be open before fill writes into it, and saving comes last.
    book.open(templatePath);
    fill(book);
    saveReplacing(book, path);
}

void WorkbookFile::saveReplacing(const QByteArray &bytes, const QString &path)
{
    FileReplace::write(path, bytes);
}
