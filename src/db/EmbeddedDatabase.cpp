/*
 * Creates an SQLite database with its schema when no file exists at the path, making any missing
 * folders first; an existing file is left untouched.
 */
#include "EmbeddedDatabase.h"

#include "Connection.h"
#include "SchemaBuilder.h"

#include <QDir>
#include <QFileInfo>

void EmbeddedDatabase::ensure(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    ConnectionParams params;
    params.driver = QStringLiteral("QSQLITE");
    params.database = path;
    Connection connection;
    connection.setParams(params);
    connection.open();
    SchemaBuilder::create(connection);
    connection.close();
}
