#pragma once

#include "core/db/QueryField.h"
#include "core/db/QueryRows.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

class Connection;
class QSqlField;
class QSqlQuery;

// Runs a query's statement and reads all its rows, but for the binary columns of known tables,
// which are left for the row that asks for them. Calculated columns are added, empty.
class RowReader
{
public:
    struct Result {
        QString table; // the first table after FROM
        QList<QueryField> fields;
        QueryRows rows;
    };

    static Result read(Connection &connection, const QString &sql, const QVariantMap &params,
                       const QStringList &calculated);

private:
    static QueryField fieldOfRecord(const QSqlField &field, const QString &firstTable,
                                    const QList<QueryField> &taken);
    static StoredColumn::Kind kindOf(const QueryField &field, bool known);
    static void readAll(QSqlQuery &q, const QVector<int> &source, QueryRows &rows);
};
