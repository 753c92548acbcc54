#pragma once

#include "core/db/Dialect.h"

class PostgresDialect : public Dialect
{
public:
    QString driver() const override { return QStringLiteral("QPSQL"); }
    void configure(QSqlDatabase &db, const ConnectionParams &params) const override;
    bool breaksConnection(const QSqlDatabase &db, const QSqlError &error) const override;
    QString columnDefinition(const SchemaColumn &column) const override;
    QString translate(const QString &sql) const override { return limitInsteadOfTop(sql); }
    // Backslash is LIKE's default escape character here and a plain one elsewhere.
    QString likeText(const QString &pattern) const override;
};
