/*
 * Builds the LIKE value from typed text upper-cased by the locale: "a" becomes "A%", while "ab"
 * becomes "%AB%".
 */
#include "core/db/LikePattern.h"

LikePattern LikePattern::search(const QString &typed, const QLocale &locale)
{
    if (typed.size() == 1)
        return LikePattern(locale.toUpper(typed) + QLatin1Char('%'));
    return anywhere(typed, locale);
}

LikePattern LikePattern::anywhere(const QString &typed, const QLocale &locale)
{
    return LikePattern(QLatin1Char('%') + locale.toUpper(typed) + QLatin1Char('%'));
}
