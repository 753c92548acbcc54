/*
 * Static helpers that filter the keys typed into the round-time field and turn its text into
 * minutes.
 */
#include "core/config/RoundTime.h"

bool RoundTime::keyPasses(QChar key)
{
    const char16_t c = key.unicode();
    return c == 8 || c == 13 || c == 27 || (c >= u'0' && c <= u'9');
}

int RoundTime::minutes(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}
