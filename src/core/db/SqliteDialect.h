#pragma once

#include "core/db/Dialect.h"

// The embedded database. Its own UPPER folds ASCII letters only, so a Unicode one replaces it on
// every connection: UPPER('ção') is 'ÇÃO' as on the servers.
class SqliteDialect : public Dialect
{
public:
    QString driver() const override { return QStringLiteral("QSQLITE"); }
    void configure(QSqlDatabase &db, const ConnectionParams &params) const override;
    void afterOpen(QSqlDatabase &db) const override;
    bool breaksConnection(const QSqlDatabase &, const QSqlError &) const override { return false; }
    QString columnDefinition(const SchemaColumn &column) const override;
    QString unfinishedStatement(const QSqlDatabase &db) const override;
    QString translate(const QString &sql) const override { return limitInsteadOfTop(sql); }
    // Date-times are held as ISO text.
    QString dayOf(const QString &column) const override { return QStringLiteral("date(%1)").arg(column); }
};
