#pragma once

#include "core/db/SqliteFile.h"
#include "demo/DemoData.h"

#include <QString>

// The embedded demo database, used when no database has been configured: created with its tables
// and filled with demo data on first start, all or nothing however many copies of the program
// start at once. A file that this program did not complete is never used, overwritten or
// converted: the start stops with a message that names the file and what to do.
class EmbeddedDatabase
{
public:
    // Written into the file's header as its last step (SqliteFile tells the states apart).
    static constexpr quint32 ApplicationId = SqliteFile::ApplicationId;
    static constexpr quint32 CompleteMark = SqliteFile::CompleteMark;

    using FileState = SqliteFile::State;

    // Creates and fills the file when it does not exist; checks it when it does. Returns true
    // when this call created it (`built` then receives what was written). Throws AppError.
    static bool ensure(const QString &path, DemoData::Summary *built = nullptr);
    // Reads the file's header only: the file is neither opened as a database nor changed.
    static FileState inspect(const QString &path) { return SqliteFile::inspect(path); }

private:
    static void check(const QString &path, FileState state);
    static void build(const QString &path, DemoData::Summary *built);
    static void fill(const QString &file, DemoData::Summary *built);
};
