/*
 * Any value that converts to a nonzero int reads "LIGADO", anything else "DESLIGADO".
 */
#include "core/config/FlagText.h"

QString FlagText::of(const QVariant &flag)
{
    return flag.toInt() != 0 ? QStringLiteral("LIGADO") : QStringLiteral("DESLIGADO");
}
