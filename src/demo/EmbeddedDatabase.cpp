#include "demo/EmbeddedDatabase.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SchemaBuilder.h"
#include "demo/DemoData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void EmbeddedDatabase::ensure(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Built beside its final name and renamed when complete, so that an interrupted first start
    // leaves no half-filled database behind to be taken for a ready one.
    const QString building = path + QStringLiteral(".part");
    auto removeBuilding = [&building] {
        for (const char *suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(building + QLatin1String(suffix));
    };
    removeBuilding();
    try {
        Connection connection;
        connection.setParams(ConnectionParams::sqliteFile(building));
        connection.open();
        SchemaBuilder::create(connection);
        DemoData(connection, DemoDataOptions::embedded()).generate();
        connection.close();
    } catch (const DbError &) {
        removeBuilding();
        throw;
    }
    if (!QFile::rename(building, path)) {
        removeBuilding();
        throw DbError(QStringLiteral("Não foi possível criar a base de dados local %1.").arg(path));
    }
}
