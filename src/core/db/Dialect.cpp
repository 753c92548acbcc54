#include "core/db/Dialect.h"

#include "core/db/LikePattern.h"
#include "core/db/OdbcDialect.h"
#include "core/db/PostgresDialect.h"
#include "core/db/SqliteDialect.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>

std::unique_ptr<Dialect> Dialect::forDriver(const QString &driver)
{
    if (driver == QLatin1String("QPSQL"))
        return std::make_unique<PostgresDialect>();
    if (driver == QLatin1String("QODBC"))
        return std::make_unique<OdbcDialect>();
    return std::make_unique<SqliteDialect>();
}

bool Dialect::breaksConnection(const QSqlDatabase &db, const QSqlError &error) const
{
    return error.type() == QSqlError::ConnectionError || !db.isOpen();
}

QString Dialect::insertReturningKey(const QString &table, const QStringList &columns,
                                    const QString &key) const
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
        .arg(table, columns.join(QStringLiteral(", ")), placeholders(columns), key);
}

QString Dialect::placeholders(const QStringList &columns)
{
    QStringList marks;
    for (const QString &c : columns)
        marks << QLatin1Char(':') + c;
    return marks.join(QStringLiteral(", "));
}

QString Dialect::limitInsteadOfTop(const QString &sql)
{
    static const QRegularExpression top(QStringLiteral("^(\\s*select\\s+)top\\s+(\\d+)\\s+"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = top.match(sql);
    if (!m.hasMatch())
        return sql;
    QString out = sql;
    out.replace(m.capturedStart(), m.capturedLength(), m.captured(1));
    return out.trimmed() + QStringLiteral(" LIMIT ") + m.captured(2);
}

QVariant Dialect::toDatabase(const QVariant &value) const
{
    if (value.metaType() == QMetaType::fromType<LikePattern>())
        return likeText(value.value<LikePattern>().text());
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return QVariant(QMetaType(QMetaType::QString));
        return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    }
    if (value.typeId() == QMetaType::QDate)
        return toDatabase(QDateTime(value.toDate(), QTime(0, 0)));
    return value;
}

QVariant Dialect::fromDatabase(const QVariant &value, ColumnType type) const
{
    if (type != ColumnType::DateTime || value.isNull())
        return value;
    if (value.typeId() == QMetaType::QDateTime) {
        // Take the wall-clock fields as they are: the driver's idea of a zone plays no part.
        const QDateTime dt = value.toDateTime();
        return QDateTime(dt.date(), dt.time());
    }
    const QString text = value.toString();
    if (const QDateTime quick = wallClockFields(text); quick.isValid())
        return quick;
    QString iso = text;
    iso.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!dt.isValid())
        return QVariant(QMetaType(QMetaType::QDateTime));
    return QDateTime(dt.date(), dt.time());
}

// "yyyy-MM-dd HH:mm:ss.zzz" (or with "T") read field by field, so that a long list builds one
// local date-time per value instead of two; an invalid result for any other text.
QDateTime Dialect::wallClockFields(QStringView text)
{
    if (text.size() < 19 || text[4] != u'-' || text[7] != u'-' || text[13] != u':' || text[16] != u':')
        return {};
    bool ok = true;
    auto number = [&](qsizetype from, qsizetype length) {
        int n = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            ok = ok && c >= u'0' && c <= u'9';
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    int ms = 0;
    if (text.size() > 19) {
        ok = ok && text[19] == u'.' && text.size() <= 23 && text.size() > 20;
        const qsizetype digits = text.size() - 20;
        ms = ok ? number(20, digits) * (digits == 1 ? 100 : digits == 2 ? 10 : 1) : 0;
    }
    const QTime time(number(11, 2), number(14, 2), number(17, 2), ms);
    if (!ok || !date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}
