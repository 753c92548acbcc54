#pragma once

#include <QString>

// The LIKE pattern of a typed search text: upper-cased by the locale's rules; a single character
// matches the start of the column ("A%"), a longer text matches anywhere ("%AB%"). Percent signs
// and underscores the user types stay wildcards; the pattern is always bound, never pasted.
class SearchText
{
public:
    static QString likePattern(const QString &typed);
};
