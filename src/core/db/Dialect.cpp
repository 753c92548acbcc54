/*
 * Picks the backend dialect by driver name and supplies the defaults that backends can override.
 * These cover detecting a broken connection, RETURNING inserts with named placeholders, rewriting
 * a leading TOP as LIMIT, and converting bound and read values, chiefly date-times.
 */
#include "core/db/Dialect.h"

#include "core/db/LikePattern.h"
#include "core/db/OdbcDialect.h"
#include "core/db/PostgresDialect.h"
#include "core/db/SqliteDialect.h"
#include "core/db/WallClock.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>

std::unique_ptr<Dialect> Dialect::forDriver(const QString &driver)
{
    if (driver == QLatin1String("QPSQL"))
        return std::make_unique<PostgresDialect>();
    if (driver == QLatin1String("QODBC"))
        return std::make_unique<OdbcDialect>();
    // Any other driver name, QSQLITE included, gets the SQLite dialect.
    return std::make_unique<SqliteDialect>();
}

bool Dialect::breaksConnection(const QSqlDatabase &db, const QSqlError &error) const
{
    // A handle the driver has already closed counts as broken, whatever the error's type says.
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
    // Each placeholder is the column name after a colon, so the columns Avisos and Activo give
    // ":Avisos, :Activo".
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
    // For "Select TOP 5 * from T", group 1 is "Select " and group 2 is "5". The match is replaced
    // by "Select ", giving "Select * from T", and " LIMIT 5" is appended.
    out.replace(m.capturedStart(), m.capturedLength(), m.captured(1));
    return out.trimmed() + QStringLiteral(" LIMIT ") + m.captured(2);
}

QVariant Dialect::toDatabase(const QVariant &value) const
{
    if (value.metaType() == QMetaType::fromType<LikePattern>())
        return likeText(value.value<LikePattern>().text());
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        // An invalid date-time is bound as a null string, that is, NULL.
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
    const qint64 stamp = WallClock::fromDatabase(value);
    // A value that WallClock reads as its null stamp comes back as a null QDateTime.
    if (stamp == WallClock::Null)
        return QVariant(QMetaType(QMetaType::QDateTime));
    return WallClock::toDateTime(stamp);
}
