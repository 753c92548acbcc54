#pragma once

#include "core/db/SchemaColumn.h"

#include <QList>
#include <QString>

struct SchemaIndex {
    QString name;
    QStringList columns;
};

struct SchemaTable {
    QString name;
    QList<SchemaColumn> columns;
    QList<SchemaIndex> indexes;

    // The identity column, or an empty name for the link tables that have none.
    QString keyColumn() const;
    const SchemaColumn *column(const QString &name) const;
};
