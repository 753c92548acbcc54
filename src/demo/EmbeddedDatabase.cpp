#include "demo/EmbeddedDatabase.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SchemaBuilder.h"
#include "core/db/Statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace
{

// Long enough for a slow machine's first filling; the lock of a program that died is taken over
// at once (its process is gone), so only a live builder makes the others wait.
constexpr int LockWaitMs = 10 * 60 * 1000;

const char *const Sidecars[] = {"-wal", "-shm", "-journal"};

void removeWithSidecars(const QString &file)
{
    QFile::remove(file);
    for (const char *suffix : Sidecars)
        QFile::remove(file + QLatin1String(suffix));
}

QString whatToDo()
{
    return QStringLiteral("O programa não o altera: apague-o ou mude-o de lugar para que a base de dados de "
                          "demonstração seja criada de novo no próximo arranque, ou configure outra base de "
                          "dados (rondas --help).");
}

} // namespace

void EmbeddedDatabase::check(const QString &path, FileState state)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    switch (state) {
    case FileState::Missing:
        return;
    case FileState::Complete:
        SqliteFile::checkWritable(path);
        return;
    case FileState::Empty:
        throw AppError(
            QStringLiteral("A base de dados local %1 é um ficheiro vazio. %2").arg(file, whatToDo()));
    case FileState::NotDatabase:
        throw AppError(QStringLiteral("O ficheiro %1 não é uma base de dados. %2").arg(file, whatToDo()));
    case FileState::Foreign:
        throw AppError(
            QStringLiteral("O ficheiro %1 é uma base de dados que este programa não criou, ou cuja "
                           "criação não terminou. %2")
                .arg(file, whatToDo()));
    }
}

bool EmbeddedDatabase::ensure(const QString &path, DemoData::Summary *built)
{
    FileState state = inspect(path);
    if (state != FileState::Missing) {
        check(path, state);
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw AppError(
            QStringLiteral("Não foi possível criar a pasta %1 da base de dados local.").arg(folder));

    // One builder at a time; the others wait and then find the file complete.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(LockWaitMs)) {
        if (lock.error() != QLockFile::LockFailedError)
            throw AppError(QStringLiteral("Não foi possível criar a base de dados local %1: a pasta %2 não "
                                          "aceita ficheiros novos (só pode ser lida, ou o disco está cheio). "
                                          "Dê ao utilizador permissão de escrita nela, ou configure outra "
                                          "base de dados (rondas --help).")
                               .arg(QFileInfo(path).absoluteFilePath(), folder));
        throw AppError(QStringLiteral("Outra cópia do programa está a criar a base de dados local %1 há mais "
                                      "de 10 minutos. Feche-a e inicie o programa de novo.")
                           .arg(QFileInfo(path).absoluteFilePath()));
    }
    state = inspect(path);
    if (state != FileState::Missing) {
        check(path, state);
        return false;
    }
    build(path, built);
    return true;
}

// Under the lock: filled under a private name and renamed once its completion mark is written,
// so that no program ever sees a part of it under the final name.
void EmbeddedDatabase::build(const QString &path, DemoData::Summary *built)
{
    const QFileInfo target(path);
    // What a program that died while building left behind, and a journal that belongs to no file.
    const QStringList stale =
        target.dir().entryList({target.fileName() + QStringLiteral(".build-*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : stale)
        QFile::remove(target.dir().filePath(name));
    for (const char *suffix : Sidecars)
        QFile::remove(path + QLatin1String(suffix));

    const QString file = path + QStringLiteral(".build-%1").arg(QCoreApplication::applicationPid());
    try {
        fill(file, built);
        if (inspect(file) != FileState::Complete || !QFile::rename(file, path))
            throw AppError(QStringLiteral("o ficheiro não ficou completo"));
    } catch (const AppError &e) {
        removeWithSidecars(file);
        throw AppError(QStringLiteral("Não foi possível criar a base de dados local %1: %2")
                           .arg(target.absoluteFilePath(), e.message()));
    }
}

void EmbeddedDatabase::fill(const QString &file, DemoData::Summary *built)
{
    Connection connection;
    connection.setParams(ConnectionParams::sqliteFile(file));
    connection.open();
    SchemaBuilder::create(connection);
    const DemoData::Summary summary = DemoData(connection, DemoDataOptions::embedded()).generate();
    for (const QString &pragma : {QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId),
                                  QStringLiteral("PRAGMA user_version = %1").arg(CompleteMark)}) {
        Statement mark(&connection);
        mark.sql() << pragma;
        mark.execute();
    }
    // Closing the last connection writes everything back into the file itself.
    connection.close();
    if (built)
        *built = summary;
}
