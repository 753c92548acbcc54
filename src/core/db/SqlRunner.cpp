#include "core/db/SqlRunner.h"

#include "core/db/Connection.h"

#include <QRegularExpression>
#include <QSqlError>

QStringList SqlRunner::placeholderNames(const QString &sql)
{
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

QSqlQuery SqlRunner::run(Connection &connection, const QString &sql, const QVariantMap &params,
                         bool forwardOnly)
{
    connection.ensureOpen();
    connection.checkOneResult(sql);
    const QString text = connection.dialect().translate(sql);
    QSqlQuery query(connection.database());
    query.setForwardOnly(forwardOnly);
    const QStringList names = placeholderNames(text);
    // A statement without values runs as it is: servers do not prepare DDL.
    if (names.isEmpty()) {
        if (!query.exec(text))
            connection.fail(query.lastError());
        return query;
    }
    if (!query.prepare(text))
        connection.fail(query.lastError());
    for (const QString &name : names)
        query.bindValue(QLatin1Char(':') + name, connection.dialect().toDatabase(params.value(name)));
    if (!query.exec())
        connection.fail(query.lastError());
    return query;
}
