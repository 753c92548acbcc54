/*
 * Builds the message for an export longer than a sheet takes.
 */
#include "core/monitor/SheetLimit.h"

#include <QLocale>

QString SheetLimit::tooMany(const QString &what, qint64 rows, qint64 most)
{
    if (rows <= most)
        return {};
    // Counts get Portugal's Portuguese digit grouping, to match the message's language.
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    return QStringLiteral("%1 tem %2 registos e uma folha .xls só leva %3 linhas (até %4 registos). "
                          "Escolha um período mais curto...")
        .arg(what, pt.toString(rows), pt.toString(SheetRows), pt.toString(most));
}
