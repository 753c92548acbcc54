#pragma once

#include "core/db/ColumnType.h"

#include <QString>

struct SchemaColumn {
    QString name;
    ColumnType type;
    int width = 0; // characters, for text columns
};
