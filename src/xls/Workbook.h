#pragma once
// An .xls (BIFF8) workbook opened from a template and edited on its active sheet.
// Rows and columns are counted from 1, as in the spreadsheet. Every failure throws XlsError
// with a Portuguese message; a save that fails leaves no file under the chosen name.
#include "xls/CellFormat.h"
#include <QString>
#include <memory>

namespace xls {

class Workbook {
public:
    Workbook();
    ~Workbook();
    Workbook(Workbook &&) noexcept;
    Workbook &operator=(Workbook &&) noexcept;

    void open(const QString &path);
    void openBytes(const QByteArray &bytes, const QString &nameForMessages);
    void close();
    bool isOpen() const;

    void setText(int row, int col, const QString &text);
    void setInteger(int row, int col, qint64 value);
    QString text(int row, int col) const;

    // Inserts `count` copies of rows first..last (values, formats, height) before row `dest`.
    void insertCopies(int first, int last, int dest, int count);
    void deleteRows(int first, int count);

    CellFormat format(int row, int col) const;
    int registerFormat(const CellFormat &format);
    void applyFormat(int row, int col, int formatIndex);
    int nearestPaletteIndex(Rgb colour) const;
    void addComment(int row, int col, const QString &text, const QString &author = QString());

    // Writes the workbook in BIFF8, replacing a file of that name.
    void saveAs(const QString &path) const;
    QByteArray toBytes() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace xls
