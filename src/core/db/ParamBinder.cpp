/*
 * Finds the named placeholders in statement text and binds values to them, converting each value
 * through the dialect.
 */
#include "core/db/ParamBinder.h"

#include "core/db/Dialect.h"

#include <QRegularExpression>
#include <QSqlQuery>

QStringList ParamBinder::placeholderNames(const QString &sql)
{
    // The lookbehind skips a colon that follows another colon or a word character. So in "x::int"
    // or '12:30' no placeholder is found, while ":PAR_ID" gives "PAR_ID".
    static const QRegularExpression holder(QStringLiteral("(?<![:\\w]):([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList names;
    auto it = holder.globalMatch(sql);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

void ParamBinder::bind(QSqlQuery &query, const Dialect &dialect, const QStringList &names,
                       const QVariantMap &values)
{
    // Iterates the statement's names, not the map, so map entries the statement never uses are not
    // bound.
    for (const QString &name : names)
        query.bindValue(QLatin1Char(':') + name, dialect.toDatabase(values.value(name)));
}

void ParamBinder::bind(QSqlQuery &query, const Dialect &dialect, const QVariantMap &values)
{
    // Binds every key of the map, so the caller must pass only names the prepared statement holds.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key(), dialect.toDatabase(it.value()));
}
