#pragma once

#include "core/db/SchemaColumn.h"

#include <QList>
#include <QString>

struct SchemaIndex {
    QString name;
    QStringList columns;
    // Carried in the index's leaves where the backend can (SQL Server's INCLUDE), so that a list
    // that filters or reads them needs no look-up of the table's rows.
    QStringList include = {};
};

struct SchemaTable {
    QString name;
    QList<SchemaColumn> columns;
    QList<SchemaIndex> indexes;

    // The identity column, or an empty name for the link tables that have none.
    QString keyColumn() const;
    const SchemaColumn *column(const QString &name) const;
};
