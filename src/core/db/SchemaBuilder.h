#pragma once

#include "core/db/SchemaColumn.h"

#include <QList>
#include <QStringList>

class Connection;
class Dialect;
struct SchemaTable;

// Creates the tables and indexes on an empty database (the embedded one, or one that the admin
// command prepares). The program never creates or alters tables on a server by itself.
class SchemaBuilder
{
public:
    static QStringList statements(const Dialect &dialect);
    static void create(Connection &connection);

private:
    static QList<SchemaColumn> laidOut(const SchemaTable &table, const Dialect &dialect);
};
