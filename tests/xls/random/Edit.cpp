/*
 * Turns an Edit into a one-line call for failure reports. Texts pass through quoted, which keeps
 * the first 24 UTF-16 units, shows newlines as \n and adds the full length when it cuts.
 */
#include "Edit.h"

static QString quoted(const QString &s)
{
    QString shown = s.left(24);
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // The length test uses the original text, not the shown one. A 30-unit text prints as its
    // first 24 units, then ... and (30 units); a 24-unit text prints whole in quotes.
    if (s.size() <= 24)
        return QLatin1Char('"') + shown + QLatin1Char('"');
    return QStringLiteral("\"%1...\" (%2 units)").arg(shown).arg(s.size());
}

QString Edit::describe() const
{
    switch (kind) {
    case Text:
        return QStringLiteral("setText(%1, %2, %3)").arg(row).arg(col).arg(quoted(text));
    case Integer:
        return QStringLiteral("setInteger(%1, %2, %3)").arg(row).arg(col).arg(number);
    case Comment:
        return QStringLiteral("addComment(%1, %2, %3, %4)")
            .arg(row)
            .arg(col)
            .arg(quoted(text), quoted(author));
    case Insert:
        return QStringLiteral("insertCopies(%1, %2, %3, %4)").arg(row).arg(last).arg(dest).arg(count);
    case Delete:
        return QStringLiteral("deleteRows(%1, %2)").arg(row).arg(count);
    case ApplyXf:
        return QStringLiteral("applyFormat(%1, %2, %3)").arg(row).arg(col).arg(number);
    case Read:
        return QStringLiteral("text(%1, %2)").arg(row).arg(col);
    // Lists every target cell after the requested colour.
    case Format: {
        QStringList on;
        for (const auto &c : cells)
            on << QStringLiteral("(%1, %2)").arg(c.first).arg(c.second);
        return QStringLiteral("format(%1, %2) bold %3 nearest (%4, %5, %6) applied to %7")
            .arg(row)
            .arg(col)
            .arg(bold)
            .arg(rgb[0])
            .arg(rgb[1])
            .arg(rgb[2])
            .arg(on.join(QLatin1String(", ")));
    }
    }
    // Reached only for a kind value outside the enum.
    return {};
}
