/*
 * Converts database values and QDateTime to and from one qint64: Julian day times DayMs plus
 * milliseconds since midnight, with Null as the smallest qint64. A text first goes through
 * fromFields, a character-by-character reader for one fixed layout, and only when that gives Null
 * does it go through QDateTime's ISO parser. format first tries formatDigits, which writes a few
 * simple patterns digit by digit, and otherwise formats a UTC QDateTime so that no zone shifts the
 * fields.
 */
#include "core/db/WallClock.h"

#include <QTimeZone>

qint64 WallClock::fromDatabase(const QVariant &value)
{
    if (value.isNull())
        return Null;
    if (value.typeId() == QMetaType::QDateTime)
        return fromDateTime(value.toDateTime());
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        const qint64 quick = fromFields(text);
        // Null from fromFields only means the text is not in its layout, so a text with a zone
        // offset, longer than 23 characters, still gets read by the ISO parser.
        return quick != Null ? quick : fromIsoText(text);
    }
    // Any other type is read through its text form; an unreadable one gives Null.
    return fromIsoText(value.toString());
}

qint64 WallClock::fromDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return Null;
    // Only the fields are used, with the zone ignored: Julian day 2460000 at noon gives 2460000 ×
    // 86400000 + 43200000.
    return dateTime.date().toJulianDay() * DayMs + dateTime.time().msecsSinceStartOfDay();
}

QDateTime WallClock::toDateTime(qint64 stamp)
{
    if (stamp == Null)
        return {};
    // Division gives the day and the remainder gives the time of day; the QDateTime is built in
    // local time with those fields.
    return QDateTime(QDate::fromJulianDay(stamp / DayMs),
                     QTime::fromMSecsSinceStartOfDay(int(stamp % DayMs)));
}

QString WallClock::format(qint64 stamp, const QString &format)
{
    if (stamp == Null)
        return {};
    // A long list or workbook formats tens of thousands of times: QDateTime::toString parses the
    // format and goes through the locale for each of them.
    QString digits;
    if (formatDigits(stamp, format, digits))
        return digits;
    // UTC has no transitions to look up: the fields come out as they were stored.
    const QDateTime fields(QDate::fromJulianDay(stamp / DayMs),
                           QTime::fromMSecsSinceStartOfDay(int(stamp % DayMs)), QTimeZone::utc());
    return fields.toString(format);
}

qint64 WallClock::fromIsoText(const QString &text)
{
    QString iso = text;
    iso.replace(QLatin1Char(' '), QLatin1Char('T'));
    const QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    // Rebuilding from date() and time() drops any offset the text carried, keeping the fields as
    // written.
    return dt.isValid() ? fromDateTime(QDateTime(dt.date(), dt.time())) : Null;
}

// "yyyy-MM-dd HH:mm:ss.zzz" (or with "T") read field by field, without a QDateTime in between;
// Null for any other text.
qint64 WallClock::fromFields(QStringView text)
{
    // The separator at position 10 is not checked, so a space, a "T" or any other character is
    // accepted there.
    if (text.size() < 19 || text[4] != u'-' || text[7] != u'-' || text[13] != u':' || text[16] != u':')
        return Null;
    bool ok = true;
    auto number = [&](qsizetype from, qsizetype length) {
        int n = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            // One non-digit turns ok false for good; the number is still computed, but the result
            // is then discarded.
            ok = ok && c >= u'0' && c <= u'9';
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    int ms = 0;
    if (text.size() > 19) {
        // A fraction must be a dot and 1 to 3 digits, so the whole text is 21 to 23 characters
        // long.
        ok = ok && text[19] == u'.' && text.size() <= 23 && text.size() > 20;
        const qsizetype digits = text.size() - 20;
        // The digits are scaled to milliseconds: ".5" gives 500, ".05" gives 50 and ".005" gives
        // 5.
        ms = ok ? number(20, digits) * (digits == 1 ? 100 : digits == 2 ? 10 : 1) : 0;
    }
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // QDate and QTime reject impossible fields such as month 13 or hour 24.
    if (!ok || !date.isValid() || !QTime::isValid(hour, minute, second, ms))
        return Null;
    return date.toJulianDay() * DayMs + ((hour * 60 + minute) * 60 + second) * 1000 + ms;
}

bool WallClock::formatDigits(qint64 stamp, QStringView format, QString &out)
{
    int year = 0, month = 0, day = 0;
    QDate::fromJulianDay(stamp / DayMs).getDate(&year, &month, &day);
    // Years outside 0 to 9999 do not fit the four-digit writer and go to QDateTime.
    if (year < 0 || year > 9999)
        return false;
    const int ms = int(stamp % DayMs);
    out.reserve(format.size());
    // Writes exactly width digits starting from the highest unit, so 7 with width 2 gives "07".
    auto put = [&out](int value, int width) {
        for (int unit = width == 4 ? 1000 : width == 3 ? 100 : 10; unit > 0; unit /= 10)
            out.append(QChar(u'0' + (value / unit) % 10));
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        // A letter run is consumed whole, while punctuation advances one character at a time and
        // is copied as it is.
        i += c.isLetter() ? run : 1;
        if (!c.isLetter()) {
            if (c == u'\'')
                return false; // quoted text
            out.append(c);
            continue;
        }
        const char16_t letter = c.unicode();
        // Accepted runs are "yyyy", "yy", "zzz", and two-letter runs of d, M, h, H, m and s; "d",
        // "MMM" or "ap" return false, and format then ignores the partly written out.
        if (letter == u'y' && (run == 4 || run == 2))
            put(run == 4 ? year : year % 100, run);
        else if (run == 3 && letter == u'z')
            put(ms % 1000, 3);
        else if (run != 2)
            return false;
        else if (letter == u'd' || letter == u'M')
            put(letter == u'd' ? day : month, 2);
        else if (letter == u'h' || letter == u'H')
            put(ms / 3600000, 2);
        else if (letter == u'm' || letter == u's')
            put(letter == u'm' ? ms / 60000 % 60 : ms / 1000 % 60, 2);
        else
            return false;
    }
    return true;
}
