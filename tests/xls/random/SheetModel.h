#pragma once
// The randomized check's own model of the edited sheet: the cells, merges and comments xlrd
// and ssconvert must read after a series of edits. It starts from what those readers read in
// the template (random_check.py dump) and follows the rules Workbook.h promises, with nothing
// of the engine: for every edit it says whether the engine must refuse it, and how.
#include <QJsonObject>
#include <QJsonValue>
#include <map>
#include <vector>

class SheetModel
{
public:
    static constexpr int MaxRows = 65536, MaxCols = 256, MaxText = 32767;
    static constexpr qint64 MaxStore = 4 * qint64(MaxRows); // rows copies may reach before a save

    explicit SheetModel(const QJsonObject &dump);

    // Rows and columns from 1, as the engine's calls take them. Each returns a part of the
    // message the engine must refuse the edit with, or an empty string when it must do it; a
    // refused edit changes nothing.
    QString setText(int row, int col, const QString &text);
    QString setNumber(int row, int col, qint64 value);
    QString addComment(int row, int col, const QString &text, const QString &author);
    QString insertCopies(int first, int last, int dest, int count);
    QString deleteRows(int first, int count);
    QString applyXf(int row, int col, qint64 xf);
    // A format the engine registered: false when the index already means something else.
    bool learnFormat(int xf, bool bold, int colourIndex);
    int nearestPaletteIndex(const int rgb[3]) const;

    // Empty when the workbook must save; then the readers must find expectations(), as JSON:
    // {"cells": [{"at", "kind", "v", "bold", "rgb"}...], "merged": [...], "notes": {cell: [author, text]}}.
    QString saveRefusal() const;
    QByteArray expectations() const;
    QString text(int row, int col) const;
    std::vector<std::pair<int, int>> textCells() const;
    std::vector<std::pair<int, int>> noteCells() const;
    int lastRow() const;
    // At least as many rows as the engine holds (content, empty rows it made, copies).
    qint64 storeBound() const { return m_storeBound; }
    int formatCount() const { return int(m_xfs.size()); }

private:
    struct Cell {
        QJsonValue value;
        QString kind; // text, number, formula, bool, error, blank
        int xf = -1;  // -1: not known
    };
    struct Row {
        bool record = false;
        int defaultXf = 15;
        std::map<int, Cell> cells;
    };
    struct Span {
        qint64 first, last; // first -1: Gnumeric's box reaching from the sheet's top
    };
    struct Merge {
        qint64 first, last;
        int firstCol, lastCol;
    };
    struct Xf {
        bool style = false, bold = false;
        QJsonValue rgb;
    };

    static QString outside(int row, int col);
    Cell &cell(int row, int col);
    bool dropsProtected(qint64 first, qint64 end) const;
    void shiftDown(qint64 dest, qint64 by);
    void removeRows(qint64 first, qint64 end);

    std::map<qint64, Row> m_rows;
    std::vector<Merge> m_merges;
    std::map<std::pair<qint64, int>, std::pair<QString, QString>> m_notes; // author, text
    std::vector<Span> m_anchors; // the template's shapes; new comments' boxes never matter
    std::vector<qint64> m_links;
    std::vector<Xf> m_xfs;
    std::vector<QJsonValue> m_palette; // icv 8..63
    qint64 m_storeBound = MaxRows + 8;
};
