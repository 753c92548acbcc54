/*
 * Rewrites a SELECT so that each list item naming a text column of the schema is cast to an
 * NVARCHAR three times the column's width. widen finds the statement's head with a regular
 * expression, ends the list at the first FROM outside parentheses, splits it at top-level commas,
 * passes each item through widenItem and joins the items back. Only parentheses are counted for
 * depth.
 */
#include "core/db/WideTextSelect.h"

#include "core/db/Schema.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

// The widest text column of that name, with the table given, or in any table without it.
int textWidth(const QString &table, const QString &column)
{
    // Table names are compared ignoring case; 0, when no text column matches, leaves the item
    // unchanged.
    int width = 0;
    for (const SchemaTable &t : Schema::tables()) {
        if (!table.isEmpty() && t.name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        const SchemaColumn *c = t.column(column);
        if (c && c->type == ColumnType::Text)
            width = qMax(width, c->width);
    }
    return width;
}

// Where the select list ends: the first FROM outside parentheses, or -1.
qsizetype listEnd(const QString &sql, qsizetype from)
{
    static const QRegularExpression word(QStringLiteral("\\bfrom\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    // The cheap test for 'f' or 'F' comes before the regular expression, so the expression runs
    // only where a FROM could start; the word boundaries also check the character before the
    // match.
    for (qsizetype i = from; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && (c == QLatin1Char('f') || c == QLatin1Char('F')) &&
                 word.match(sql, i, QRegularExpression::NormalMatch,
                            QRegularExpression::AnchorAtOffsetMatchOption)
                     .hasMatch())
            return i;
    }
    return -1;
}

QStringList topLevelItems(const QString &list)
{
    QStringList items;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i] == QLatin1Char('('))
            ++depth;
        else if (list[i] == QLatin1Char(')'))
            --depth;
        else if (list[i] == QLatin1Char(',') && depth == 0) {
            items << list.mid(start, i - start);
            start = i + 1;
        }
    }
    // The text after the last comma is the last item, so an empty list gives one empty item. Items
    // keep their spaces.
    items << list.mid(start);
    return items;
}

} // namespace

QString WideTextSelect::widenItem(const QString &item)
{
    // Only a bare or table-qualified name with an optional alias matches; functions, "*" and
    // literals are returned as they are.
    static const QRegularExpression column(
        QStringLiteral("^(\\s*)(?:([A-Za-z_]\\w*)\\.)?([A-Za-z_]\\w*)(?:\\s+as\\s+([A-Za-z_]\\w*))?(\\s*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = column.match(item);
    if (!m.hasMatch())
        return item;
    const int width = textWidth(m.captured(2), m.captured(3));
    if (width == 0)
        return item;
    const QString expression =
        m.captured(2).isEmpty() ? m.captured(3) : m.captured(2) + QLatin1Char('.') + m.captured(3);
    // Selecting under the alias, or under the column's own name, keeps the result column named as
    // before.
    const QString name = m.captured(4).isEmpty() ? m.captured(3) : m.captured(4);
    // NVARCHAR(n) holds at most 4000 characters; wider ones are read in parts as MAX.
    const QString wide = 3 * width <= 4000 ? QString::number(3 * width) : QStringLiteral("MAX");
    // An NVARCHAR(25) column X gives "CAST(X AS NVARCHAR(75)) AS X"; a width of 1500 gives 4500,
    // which is over 4000, so MAX is used. Groups 1 and 5 restore the item's surrounding spaces.
    return QStringLiteral("%1CAST(%2 AS NVARCHAR(%3)) AS %4%5")
        .arg(m.captured(1), expression, wide, name, m.captured(5));
}

QString WideTextSelect::widen(const QString &sql)
{
    // Only SELECT, with optional DISTINCT and TOP n, is widened; any other statement, or a SELECT
    // without a top-level FROM, is returned unchanged.
    static const QRegularExpression head(
        QStringLiteral("^\\s*select\\s+(?:distinct\\s+)?(?:top\\s+\\d+\\s+)?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(sql);
    if (!m.hasMatch())
        return sql;
    const qsizetype end = listEnd(sql, m.capturedEnd());
    if (end < 0)
        return sql;
    QStringList items = topLevelItems(sql.mid(m.capturedEnd(), end - m.capturedEnd()));
    for (QString &item : items)
        item = widenItem(item);
    return sql.left(m.capturedEnd()) + items.join(QLatin1Char(',')) + sql.mid(end);
}
