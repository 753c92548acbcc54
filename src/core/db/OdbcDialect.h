/*
 * Declares the SQL Server dialect used through the QODBC driver. It builds a FreeTDS connection
 * string, recognises connection failures by SQLSTATE, maps schema column types to T-SQL types,
 * escapes brackets in LIKE text and returns an inserted row's key through OUTPUT INSERTED.
 */
#pragma once

#include "core/db/Dialect.h"

// Microsoft SQL Server through ODBC (FreeTDS on Linux).
class OdbcDialect : public Dialect
{
public:
    QString driver() const override { return QStringLiteral("QODBC"); }
    void configure(QSqlDatabase &db, const ConnectionParams &params) const override;
    bool breaksConnection(const QSqlDatabase &db, const QSqlError &error) const override;
    QString columnDefinition(const SchemaColumn &column) const override;
    QStringList tableOptions(const SchemaTable &table) const override;
    QString indexInclude(const QStringList &columns) const override;
    // Every selected text column widened (see WideTextSelect).
    QString translate(const QString &sql) const override;
    QString likeText(const QString &pattern) const override;
    QString insertReturningKey(const QString &table, const QStringList &columns,
                               const QString &key) const override;

    // Static, so the string can be built from parameters alone; configure() sets it as the
    // database name.
    static QString connectionString(const ConnectionParams &params);
};
