#pragma once

#include "ColumnType.h"

#include <QString>

struct SchemaColumn {
    QString name;
    ColumnType type;
    int width = 0; // characters, for text columns
};
