/*
 * Adapts the embedded SQLite database: it sets the file and the busy timeout, replaces UPPER with
 * a Unicode version after opening, turns new files to WAL mode, reports a statement that still
 * holds rows, and gives each column kind its SQLite type.
 */
#include "core/db/SqliteDialect.h"

#include "core/db/ConnectionParams.h"
#include "core/db/DbError.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <sqlite3.h>

namespace
{

void unicodeUpper(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // NULL, or a call with any other argument count, gives NULL, as the built-in UPPER does for
    // NULL.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray upper = QString::fromUtf8(text, sqlite3_value_bytes(argv[0])).toUpper().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, because upper is freed when the function
    // returns.
    sqlite3_result_text(ctx, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

} // namespace

void SqliteDialect::configure(QSqlDatabase &db, const ConnectionParams &params) const
{
    db.setDatabaseName(params.database);
    // The timeout is given in seconds and SQLite's busy timeout in milliseconds, so 30 becomes
    // 30000.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(params.timeoutSeconds * 1000));
}

void SqliteDialect::afterOpen(QSqlDatabase &db) const
{
    // The driver's handle holds a pointer to the sqlite3 connection; if that pointer is null,
    // there is nothing to register the function on.
    auto *handle = *static_cast<sqlite3 *const *>(db.driver()->handle().data());
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (!handle || sqlite3_create_function_v2(handle, "upper", 1, flags, nullptr, unicodeUpper, nullptr,
                                              nullptr, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("Não foi possível preparar a base de dados local."));
    // A database created now is kept in WAL mode (it stays so); an existing file keeps the mode
    // that its program chose.
    QSqlQuery pragma(db);
    // A page_count of 0 means a file with no pages yet, that is, one this open has just created.
    if (pragma.exec(QStringLiteral("PRAGMA page_count")) && pragma.next() &&
        pragma.value(0).toLongLong() == 0)
        pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
}

QString SqliteDialect::unfinishedStatement(const QSqlDatabase &db) const
{
    // A statement stepped to a row and not yet to its end (nor reset) still has unread rows.
    auto *handle = *static_cast<sqlite3 *const *>(db.driver()->handle().data());
    for (sqlite3_stmt *s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
        if (sqlite3_stmt_busy(s))
            return QString::fromUtf8(sqlite3_sql(s));
    return {};
}

QString SqliteDialect::columnDefinition(const SchemaColumn &column) const
{
    switch (column.type) {
    case ColumnType::Key:
        // AUTOINCREMENT keeps SQLite from reusing the key of a deleted last row.
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case ColumnType::Int32:
    case ColumnType::Int16:
        return QStringLiteral("INTEGER");
    case ColumnType::Text:
        return QStringLiteral("VARCHAR(%1)").arg(column.width);
    case ColumnType::DateTime:
        return QStringLiteral("TEXT"); // 'yyyy-MM-ddTHH:mm:ss.zzz', which sorts as it compares
    case ColumnType::Binary:
        return QStringLiteral("BLOB");
    }
    return {};
}
