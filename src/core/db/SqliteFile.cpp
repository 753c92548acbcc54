/*
 * Classifies a database file from its 100-byte header before any SQLite open, and turns each
 * unusable state into an AppError naming the file. checkConfigured calls inspect and accepts a
 * Foreign file only if it holds every table of Schema. Then, for writing, it requires the file and
 * its folder to be writable.
 */
#include "core/db/SqliteFile.h"

#include "core/db/Schema.h"
#include "core/util/AppError.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QtEndian>

SqliteFile::State SqliteFile::inspect(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return State::Missing;
    if (info.isFile() && info.size() == 0)
        return State::Empty;
    QFile file(path);
    // A directory at the path, or a file that cannot be read, is reported as NotDatabase.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return State::NotDatabase;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return State::NotDatabase;
    const auto at = [&header](int offset) { return qFromBigEndian<quint32>(header.constData() + offset); };
    // In the SQLite header, offset 68 holds the application id and offset 60 the user version,
    // both big-endian; both must match for Complete, and anything else is Foreign.
    if (at(68) == ApplicationId && at(60) == CompleteMark)
        return State::Complete;
    return State::Foreign;
}

void SqliteFile::checkConfigured(const QString &path, Use use)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    switch (inspect(path)) {
    case State::Missing:
        throw AppError(QStringLiteral("A base de dados %1 não existe. Crie-a com rondas-schema, ou corrija o "
                                      "caminho em name na secção [database] ou em --database.")
                           .arg(file));
    case State::Empty:
        throw AppError(QStringLiteral("O ficheiro %1 está vazio: não é uma base de dados do programa. Crie-a "
                                      "com rondas-schema, ou indique outro ficheiro.")
                           .arg(file));
    case State::NotDatabase:
        throw AppError(QStringLiteral("O ficheiro %1 não é uma base de dados SQLite.").arg(file));
    case State::Foreign: {
        const QStringList missing = missingTables(path);
        if (!missing.isEmpty())
            throw AppError(
                QStringLiteral("O ficheiro %1 é uma base de dados sem as tabelas do programa (falta "
                               "%2): ou é de outro programa, ou a sua criação não terminou. O "
                               "programa não o altera.")
                    .arg(file, missing.join(QStringLiteral(", "))));
        break;
    }
    // A Complete file skips the table check.
    case State::Complete:
        break;
    }
    if (use == Use::Write)
        checkWritable(path);
}

void SqliteFile::checkWritable(const QString &path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!info.isWritable() || !folder.isWritable())
        throw AppError(QStringLiteral("A base de dados %1 só pode ser lida: o programa precisa de escrever "
                                      "no ficheiro e na pasta %2. Dê essa permissão ao utilizador, ou "
                                      "indique outro ficheiro.")
                           .arg(info.absoluteFilePath(), folder.absoluteFilePath()));
}

QStringList SqliteFile::missingTables(const QString &path)
{
    static QAtomicInt counter;
    // The counter gives each check its own connection name, so repeated or concurrent checks never
    // replace one another's connection.
    const QString name = QStringLiteral("rondas-check-%1").arg(counter.fetchAndAddRelaxed(1));
    QStringList missing;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // If the open fails, no table is present, and every table of Schema is reported missing.
        const QStringList present = db.open() ? db.tables() : QStringList();
        for (const SchemaTable &t : Schema::tables())
            if (!present.contains(t.name, Qt::CaseInsensitive))
                missing << t.name;
        // The inner scope destroys db before removeDatabase, which Qt requires so that no handle
        // still uses the connection.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return missing;
}
