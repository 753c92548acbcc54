#pragma once

#include <QString>

// The embedded demo database: created with its tables and filled with demo data on first start,
// when no database has been configured.
class EmbeddedDatabase
{
public:
    // Creates and fills the file when it does not exist yet; does nothing otherwise.
    static void ensure(const QString &path);
};
