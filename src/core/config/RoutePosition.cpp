/*
 * Parses typed route positions into 64-bit integers so that inRange can refuse anything outside 16
 * bits, and builds the refusal message.
 */
#include "core/config/RoutePosition.h"

#include <QRegularExpression>
#include <limits>

qint64 RoutePosition::fromText(const QString &text)
{
    const QString digits = text.trimmed();
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (ok)
        return value;
    // A whole number too long for any integer is out of range, not 0.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    // "99999999999999999999" fails toLongLong but matches the pattern, so it gives the qint64
    // maximum, which inRange refuses. "12a" does not match and gives 0.
    if (whole.match(digits).hasMatch())
        return digits.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                                   : std::numeric_limits<qint64>::max();
    return 0;
}

QString RoutePosition::outOfRangeMessage()
{
    return QStringLiteral("A posição tem de estar entre %1 e %2...").arg(minimum).arg(maximum);
}
