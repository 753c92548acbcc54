#pragma once
// An .xls (BIFF8) workbook opened from a template and edited on its active sheet.
// Rows and columns are counted from 1, as in the spreadsheet. Every failure throws XlsError
// with a Portuguese message; a refused call changes nothing, and a save that fails leaves no
// file under the chosen name. A cell named by a call must lie on the sheet (rows 1..65,536,
// columns 1..256); copies may push rows past the last one, and the save refuses them unless
// they were deleted again (only the bottom of a shape pushed past the last row is cut there).
//
// Whatever names a row follows it through inserts and deletes: formulas (a range grows when
// rows go in strictly inside it), names, merges, hyperlinks, comments and shape anchors,
// conditional formats, page breaks and chart series. A template holding what cannot follow
// (shared or array formulas, filters, data validation, formulas of other sheets into this one,
// encryption) is refused at open; rows holding comments, charts or conditional formats
// entirely cannot be deleted. Cached formula results are left as they were and marked for
// recalculation.
#include "xls/CellFormat.h"
#include <QString>
#include <memory>

class QFileDevice;

namespace xls
{

class Workbook
{
public:
    Workbook();
    ~Workbook();
    Workbook(Workbook &&) noexcept;
    Workbook &operator=(Workbook &&) noexcept;

    void open(const QString &path);
    void openBytes(const QByteArray &bytes, const QString &nameForMessages);
    void close();
    bool isOpen() const;

    // Texts of cells and comments hold at most 32,767 characters (UTF-16 code units, as
    // QString::size() counts them); a longer one is refused, never cut.
    static constexpr int MaxTextLength = 32767;

    void setText(int row, int col, const QString &text);
    void setInteger(int row, int col, qint64 value);
    QString text(int row, int col) const;

    // Inserts `count` copies of rows first..last (values, formats, height, merges lying in
    // them) before row `dest`; the rows from `dest` on move down. A merge the copies go into
    // strictly inside grows around them; copies of merges in its columns are refused.
    void insertCopies(int first, int last, int dest, int count);
    // Deletes `count` rows from `first` on (a count past the sheet: all of them). A range
    // loses its deleted rows; a merge left with one cell is dropped.
    void deleteRows(int first, int count);

    // The cell's format (its XF and font attributes); change it and register it to get the
    // index of a format with those attributes, created once however often it is asked for.
    // Style formats (XF 0..14, and any other XF marked as a style) describe styles, not cells:
    // registering from one or applying one is refused.
    CellFormat format(int row, int col) const;
    int registerFormat(const CellFormat &format);
    void applyFormat(int row, int col, int formatIndex);
    // The palette index (8..63) nearest to the colour, the lowest one on a tie.
    int nearestPaletteIndex(Rgb colour) const;
    // The author keeps its first 54 characters (a pair cut there is dropped whole). A cell has
    // one comment: a second replaces the text and author of the first, the template's as well.
    // A new comment's box starts on the row above the cell, moved up to stay on the sheet.
    void addComment(int row, int col, const QString &text, const QString &author = QString());

    // Writes the workbook in BIFF8, replacing a file of that name.
    void saveAs(const QString &path) const;
    QByteArray toBytes() const;
    // Writes the workbook in BIFF8 into `file`, open for writing and empty, without a copy of
    // the whole file in memory (a list's sheet can be megabytes).
    void writeTo(QFileDevice &file) const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace xls
