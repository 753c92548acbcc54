/*
 * Rewrites a plain "Select * from" over known tables into a qualified column list, and finds the
 * first table of a statement. expand returns the statement unchanged, with expanded false and no
 * fields, unless the whole text matches the pattern and every listed table is in Schema.
 */
#include "core/db/SelectExpander.h"

#include "core/db/Schema.h"

#include <QRegularExpression>

namespace
{

const QRegularExpression &selectStar()
{
    // Matches an optional TOP n, a star, a comma-separated list of plain table names, and then
    // only a WHERE, ORDER or GROUP tail or nothing; a JOIN or a table alias makes the match fail.
    static const QRegularExpression re(
        QStringLiteral(
            "^\\s*select\\s+(top\\s+\\d+\\s+)?\\*\\s+from\\s+([A-Za-z_]\\w*(?:\\s*,\\s*[A-Za-z_]\\w*)*)"
            "(\\s+(?:where|order|group)\\b.*|\\s*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

} // namespace

QString SelectExpander::uniqueName(const QString &name, const QList<QueryField> &taken)
{
    auto used = [&taken](const QString &candidate) {
        for (const QueryField &f : taken)
            if (f.name.compare(candidate, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (!used(name))
        return name;
    // Example: with ApUtiliz and ApUtiliz_1 already taken, ApUtiliz becomes ApUtiliz_2.
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(name).arg(n);
        if (!used(candidate))
            return candidate;
    }
}

SelectExpander::Result SelectExpander::expand(const QString &sql)
{
    Result result;
    result.sql = sql;
    const QRegularExpressionMatch m = selectStar().match(sql);
    if (!m.hasMatch())
        return result;
    QList<const SchemaTable *> tables;
    for (const QString &name : m.captured(2).split(QLatin1Char(','))) {
        const SchemaTable *t = Schema::table(name.trimmed());
        if (!t)
            return result;
        tables << t;
    }
    QStringList select;
    for (const SchemaTable *t : tables) {
        for (const SchemaColumn &c : t->columns) {
            QueryField f{uniqueName(c.name, result.fields), c.type, t->name, c.name,
                         c.type == ColumnType::Binary,      false};
            // A renamed column is selected with AS so that the result set carries its unique name,
            // e.g. UtilizInst.ApUtiliz AS ApUtiliz_1 after UtilizGrp's ApUtiliz.
            if (!f.deferred)
                select << (f.name == c.name
                               ? t->name + QLatin1Char('.') + c.name
                               : t->name + QLatin1Char('.') + c.name + QStringLiteral(" AS ") + f.name);
            result.fields << f;
        }
    }
    result.expanded = true;
    result.sql = QStringLiteral("Select %1%2 from %3%4")
                     .arg(m.captured(1), select.join(QStringLiteral(", ")), m.captured(2), m.captured(3));
    return result;
}

QString SelectExpander::firstTable(const QString &sql)
{
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([A-Za-z_]\\w*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return from.match(sql).captured(1);
}
