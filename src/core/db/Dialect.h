#pragma once

#include "core/db/SchemaColumn.h"

#include <QDateTime>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <memory>

class QSqlDatabase;
struct ConnectionParams;
struct SchemaTable;

// Everything that differs between the backends: how to reach them, their column types, the
// row-limit syntax, how a new key is read back, and how date-times travel.
class Dialect
{
public:
    virtual ~Dialect() = default;

    static std::unique_ptr<Dialect> forDriver(const QString &driver);

    virtual QString driver() const = 0;
    // Sets the connection's options (database name, host, timeouts) before it opens.
    virtual void configure(QSqlDatabase &db, const ConnectionParams &params) const = 0;
    // Runs once on every newly opened connection.
    virtual void afterOpen(QSqlDatabase &) const {}
    // True when the error left the connection unusable.
    virtual bool breaksConnection(const QSqlDatabase &db, const QSqlError &error) const;

    virtual QString columnDefinition(const SchemaColumn &column) const = 0;
    // Statements that follow a table's creation, and the clause that carries an index's
    // included columns; none where the backend has no use for them.
    virtual QStringList tableOptions(const SchemaTable &) const { return {}; }
    virtual QString indexInclude(const QStringList &) const { return {}; }
    // Statements as written for SQL Server ("Select TOP 1 * from ...") in this backend's syntax.
    virtual QString translate(const QString &sql) const { return sql; }
    // An INSERT whose single result row holds the key the database assigned.
    virtual QString insertReturningKey(const QString &table, const QStringList &columns,
                                       const QString &key) const;

    // The calendar day of a date-time column, as an SQL expression that can be grouped on; the
    // day comes back as a date or as its ISO text "yyyy-MM-dd".
    virtual QString dayOf(const QString &column) const
    {
        return QStringLiteral("CAST(%1 AS date)").arg(column);
    }

    // Date-times are bound and read as local wall-clock times exact to the millisecond, with no
    // time zone conversion on any backend. A LikePattern is bound as its text, escaped.
    virtual QVariant toDatabase(const QVariant &value) const;
    // A LIKE pattern's text with every character that only this backend reads as special
    // escaped; "%" and "_" stay wildcards.
    virtual QString likeText(const QString &pattern) const { return pattern; }

    // The text of a statement that still has unread rows on the connection, or nothing: used by
    // the one-result check (see Connection::checkOneResult) where the backend can tell.
    virtual QString unfinishedStatement(const QSqlDatabase &) const { return {}; }
    virtual QVariant fromDatabase(const QVariant &value, ColumnType type) const;

protected:
    static QString placeholders(const QStringList &columns);
    static QString limitInsteadOfTop(const QString &sql);
};
