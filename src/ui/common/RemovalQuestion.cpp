/*
 * Builds the Portuguese confirmation texts asked before a removal. Each text names the row,
 * trimmed, and says what goes with it, with counts in the locale's number format. Singular or
 * plural wording is chosen from the counts.
 */
#include "ui/common/RemovalQuestion.h"

#include <QLocale>
#include <QStringList>

QString RemovalQuestion::counted(qint64 n, const char *one, const char *many)
{
    // counted(3, "leitura", "leituras") gives "3 leituras"; only 1 takes the singular form, while
    // 0 and negative counts take the plural.
    return QLocale().toString(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

QString RemovalQuestion::point(const QString &desc, qint64 readings, qint64 routeEntries)
{
    // Only positive counts add a part; a single reading is named without a number.
    QStringList parts;
    if (readings > 0)
        parts << (readings == 1 ? QStringLiteral("a sua leitura")
                                : QStringLiteral("as suas ") + counted(readings, "leitura", "leituras"));
    if (routeEntries > 0)
        parts << counted(routeEntries, "entrada de rotas", "entradas de rotas");
    QString text = QStringLiteral("Remover o ponto ") + desc.trimmed();
    // Two parts are joined as ", A e B" and one as " e A". Readings 229 and entries 3 give
    // "Remover o ponto X, as suas 229 leituras e 3 entradas de rotas?".
    if (parts.size() == 2)
        text += QStringLiteral(", ") + parts[0] + QStringLiteral(" e ") + parts[1];
    else if (parts.size() == 1)
        text += QStringLiteral(" e ") + parts[0];
    return text + QLatin1Char('?');
}

QString RemovalQuestion::round(const QString &name, qint64 routeEntries)
{
    QString text = QStringLiteral("Remover a rota ") + name.trimmed();
    // Zero or negative counts add nothing, and the closing sentence always says that the readings
    // stay.
    if (routeEntries == 1)
        text += QStringLiteral(" e o seu ponto a visitar");
    else if (routeEntries > 1)
        text += QStringLiteral(" e os seus %1 pontos a visitar").arg(QLocale().toString(routeEntries));
    return text + QStringLiteral("? As leituras da rota ficam.");
}

QString RemovalQuestion::routeEntry(const QString &desc, const QString &round)
{
    return QStringLiteral("Retirar o ponto %1 da rota %2?").arg(desc.trimmed(), round.trimmed());
}

QString RemovalQuestion::user(const QString &name, bool groupScope, bool otherLinks)
{
    const QString where = groupScope ? QStringLiteral("deste grupo") : QStringLiteral("desta instalação");
    // With other links the text speaks of leaving this group or installation; without them it says
    // the user is deleted.
    if (otherLinks)
        return QStringLiteral("Remover o utilizador %1 %2? Continua noutros grupos ou instalações.")
            .arg(name.trimmed(), where);
    return QStringLiteral("Remover o utilizador %1? Não pertence a outro grupo nem instalação: é apagado.")
        .arg(name.trimmed());
}
