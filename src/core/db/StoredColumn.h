#pragma once

#include "core/db/TextKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <vector>

// One column of a query's rows, held in its natural type: integers as 32-bit numbers, date-times
// as WallClock numbers, texts as indexes into the column's distinct texts (a list of readings
// repeats the same few point names). A value is made into a QVariant or a display text only when
// someone asks for it. A value that the column's kind cannot hold exactly (a text in an integer
// column, a number beyond 32 bits) turns the column into a column of QVariants, so that nothing
// read is ever changed.
class StoredColumn
{
public:
    enum class Kind { Integer, DateTime, Text, Variant, Absent };

    explicit StoredColumn(Kind kind = Kind::Variant) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    int size() const { return m_size; }

    void append(const QVariant &value);
    void set(int row, const QVariant &value);
    void remove(int row);
    // Gives back the room that growing left unused, once the rows are all read.
    void squeeze();

    QVariant value(int row) const;
    bool isNull(int row) const;
    // The value as a grid shows it: date-times in `dateFormat` (ISO when it is empty), NULL empty.
    QString text(int row, const QString &dateFormat) const;
    // The first row whose value equals `value` (as QVariant compares them), -1 when none does.
    int find(const QVariant &value) const;

private:
    static constexpr qint32 NullInt = std::numeric_limits<qint32>::min();
    static constexpr int InternLimit = 4096;
    static constexpr int DistinctProbe = 1024;

    bool fits(const QVariant &value) const;
    // Appends the value in the column's kind; false, with nothing appended, when it does not fit.
    bool appendInKind(const QVariant &value);
    void store(int row, const QVariant &value);
    qint32 textId(const QString &text);
    void becomeVariant();

    Kind m_kind;
    int m_size = 0;
    // Plain vectors: a year's list appends a million values, and a QList checks for sharing on each.
    std::vector<qint32> m_ints;   // Integer values (NullInt for NULL), Text indexes into m_texts (-1: NULL)
    std::vector<qint64> m_stamps; // DateTime values as WallClock numbers
    QStringList m_texts;
    QHash<TextKey, qint32> m_textIds; // while texts repeat; a column of distinct texts stops using it
    bool m_interning = true;
    qint64 m_textsGiven = 0; // texts stored, repeated ones included
    std::vector<QVariant> m_variants;
};
