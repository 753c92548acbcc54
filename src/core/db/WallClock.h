#pragma once

#include <QDateTime>
#include <QStringView>
#include <QVariant>
#include <limits>

// A local wall-clock date-time held as one number: the milliseconds from the start of the Julian
// day count, with no time zone. Lists keep their date-times so and build a QDateTime only for the
// value someone asks for: a QDateTime in local time costs a zone look-up each time it is made.
class WallClock
{
public:
    static constexpr qint64 Null = std::numeric_limits<qint64>::min();
    static constexpr qint64 DayMs = 86400000;

    // A driver's value: a QDateTime (its fields taken as they are, whatever zone the driver gave
    // it) or the text "yyyy-MM-dd HH:mm:ss.zzz" (or with "T"); Null for NULL or anything else.
    static qint64 fromDatabase(const QVariant &value);
    static qint64 fromDateTime(const QDateTime &dateTime);
    static QDateTime toDateTime(qint64 stamp);
    // The fields formatted as QDateTime::toString(format) does, without a time zone.
    static QString format(qint64 stamp, const QString &format);

private:
    static qint64 fromFields(QStringView text);
    // Formats made of two-digit fields, "yyyy"/"yy", "zzz" and punctuation, written digit by digit;
    // false for any other format, which goes through QDateTime.
    static bool formatDigits(qint64 stamp, QStringView format, QString &out);
    static qint64 fromIsoText(const QString &text);
};
