/*
 * Turns typed search text into an upper-cased LIKE pattern.
 */
#include "core/monitor/SearchText.h"

#include <QLocale>

QString SearchText::likePattern(const QString &typed)
{
    const QString upper = QLocale().toUpper(typed);
    // Empty or one-character text becomes a prefix match; empty text gives "%".
    if (typed.size() < 2)
        return upper + QLatin1Char('%');
    return QLatin1Char('%') + upper + QLatin1Char('%');
}
