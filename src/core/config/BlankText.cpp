/*
 * Text counts as blank when each of its characters is a space, a control character or a code at or
 * below the space.
 */
#include "core/config/BlankText.h"

bool BlankText::isBlank(const QString &text)
{
    for (const QChar c : text)
        if (c > QLatin1Char(' ') && !c.isSpace() && c.category() != QChar::Other_Control)
            return false;
    return true;
}
