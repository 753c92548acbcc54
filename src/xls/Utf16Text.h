#pragma once
// Texts as BIFF8 stores them: UTF-16 code units, one byte each when all of them fit in one
// ("compressed"), two otherwise. A character outside the BMP is a pair of units that no record
// boundary and no cut may separate: readers refuse or mangle a lone half.
#include <QString>
#include <algorithm>

namespace xls
{

inline bool needsWide(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

// How many units the character starting at s[at] takes: 2 for a whole pair.
inline int unitsAt(const QString &s, qsizetype at)
{
    return at + 1 < s.size() && s[at].isHighSurrogate() && s[at + 1].isLowSurrogate() ? 2 : 1;
}

// At most `n` units of s from `at` on, one fewer when the n-th would be the first half of a pair.
inline qsizetype wholeUnits(const QString &s, qsizetype at, qsizetype n)
{
    n = qMin(n, s.size() - at);
    return n > 0 && at + n < s.size() && unitsAt(s, at + n - 1) == 2 ? n - 1 : n;
}

} // namespace xls
