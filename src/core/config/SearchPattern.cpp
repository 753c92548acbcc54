/*
 * Builds a search box's upper-cased LIKE pattern, which is anchored at the start for one
 * character.
 */
#include "core/config/SearchPattern.h"

QString SearchPattern::like(const QString &typed, const QLocale &locale)
{
    const QString upper = locale.toUpper(typed);
    if (upper.size() == 1)
        return upper + QLatin1Char('%');
    return QLatin1Char('%') + upper + QLatin1Char('%');
}
