#pragma once

#include <QString>

// A SQLite database file looked at before it is opened: opening creates a missing file and takes
// any file for an empty database, so a wrong path would otherwise give an empty database and
// "no such table" errors.
class SqliteFile
{
public:
    // Written into the header of a database that this program filled, as its last step, so that a
    // complete file is told apart from an interrupted one and from another program's database.
    static constexpr quint32 ApplicationId = 0x526F6E64; // "Rond"
    static constexpr quint32 CompleteMark = 1;           // the header's user version

    enum class State { Missing, Complete, Empty, NotDatabase, Foreign };

    // Reads the header only: the file is neither opened as a database nor changed.
    static State inspect(const QString &path);
    enum class Use { Read, Write };
    // A configured database file: it must exist and hold every table of the program (a file of
    // rondas-schema has no completion mark), and, to be written, be writable with its folder.
    // Throws AppError naming the file; the file is opened read-only, if at all.
    static void checkConfigured(const QString &path, Use use = Use::Write);
    // The file and its folder (where SQLite writes its journal) must be writable.
    static void checkWritable(const QString &path);

private:
    static QStringList missingTables(const QString &path);
};
