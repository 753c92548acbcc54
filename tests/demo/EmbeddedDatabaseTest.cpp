// The embedded database's first start: all or nothing when several programs race for it, and
// files that the program did not complete left exactly as they are.
#include "demo/EmbeddedDatabase.h"
#include "core/db/Connection.h"
#include "core/db/SchemaBuilder.h"
#include "core/db/SqlRunner.h"
#include "core/util/AppError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace
{

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A QVERIFY failure here returns only from this helper; the calling test goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A database of another program, made without our connection layer.
void otherProgramsDatabase(const QString &path)
{
    {
        // A named connection, kept in an inner block so that db and q are gone before
        // removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE Agenda (Nome TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Agenda VALUES ('Ana')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// Our tables, but a filling that never ended (as a program killed midway would leave it).
void interruptedDatabase(const QString &path)
{
    Connection c;
    c.setParams(ConnectionParams::sqliteFile(path));
    c.open();
    // Creates the tables but never fills them, then closes.
    SchemaBuilder::create(c);
    c.close();
}

} // namespace

class EmbeddedDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void racingFirstStartsEndWithOneCompleteFile()
    {
        QTemporaryDir dir;
        // The data folder does not exist yet, so the racing processes must create it.
        const QString path = dir.filePath(QStringLiteral("data/RondasDemoGen.sqlite"));
        QList<QProcess *> programs;
        for (int i = 0; i < 3; ++i) {
            // All three are started before any is waited on, so their first starts overlap.
            auto *p = new QProcess(this);
            p->start(QStringLiteral(FIRST_START_PROGRAM), {path});
            programs << p;
        }
        QStringList outcomes;
        for (QProcess *p : programs) {
            QVERIFY(p->waitForFinished(600000));
            QCOMPARE(p->exitCode(), 0);
            outcomes << QString::fromLocal8Bit(p->readAllStandardOutput()).trimmed();
        }
        const QStringList built = outcomes.filter(QStringLiteral("built "));
        // Exactly one process reports that it built the file; the other two must report found.
        QCOMPARE(built.size(), 1);
        QCOMPARE(outcomes.count(QStringLiteral("found")), 2);
        // Hidden files are listed too, so any file other than the database left in the folder
        // makes the comparison fail.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("RondasDemoGen.sqlite")});
        QCOMPARE(EmbeddedDatabase::inspect(path), EmbeddedDatabase::FileState::Complete);

        Connection c;
        c.setParams(ConnectionParams::sqliteFile(path));
        c.open();
        QSqlQuery q = SqlRunner::run(c, QStringLiteral("SELECT COUNT(*) FROM RondasHistorial"), {});
        QVERIFY(q.next());
        // mid(6) drops "built " and leaves the reading count that the building process printed,
        // which must match the file's actual count.
        QCOMPARE(q.value(0).toString(), built.first().mid(6));
    }

    void filesNotCompletedByTheProgramAreLeftAlone_data()
    {
        // kind selects how the file is prepared below: 0 empty, 1 plain text, 2 another program's
        // SQLite database, 3 our schema left unfilled.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty file") << 0 << QStringLiteral("é um ficheiro vazio");
        QTest::newRow("not a database") << 1 << QStringLiteral("não é uma base de dados");
        QTest::newRow("another program's database") << 2 << QStringLiteral("que este programa não criou");
        QTest::newRow("interrupted filling") << 3 << QStringLiteral("cuja criação não terminou");
    }

    void filesNotCompletedByTheProgramAreLeftAlone()
    {
        QFETCH(int, kind);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("RondasDemoGen.sqlite"));
        if (kind == 0)
            writeFile(path, {});
        else if (kind == 1)
            writeFile(path, QByteArrayLiteral("[database]\ndriver=QPSQL\n"));
        else if (kind == 2)
            otherProgramsDatabase(path);
        else
            interruptedDatabase(path);
        // The file's bytes and the folder's listing are taken before any start, to compare with
        // afterwards.
        const QByteArray before = bytesOf(path);
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        // Two starts, so that a refusal must also hold on a second attempt after the first.
        for (int start = 0; start < 2; ++start) {
            try {
                EmbeddedDatabase::ensure(path);
                QFAIL("the file was taken for the embedded database");
            } catch (const AppError &e) {
                // The message must contain the case's own phrase, the file's absolute path and the
                // word apague-o.
                QVERIFY2(e.message().contains(says) &&
                             e.message().contains(QFileInfo(path).absoluteFilePath()) &&
                             e.message().contains(QStringLiteral("apague-o")),
                         qPrintable(e.message()));
            }
        }
        // Neither start may change the file's bytes or add any file beside it.
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
    }
};

QTEST_GUILESS_MAIN(EmbeddedDatabaseTest)
#include "EmbeddedDatabaseTest.moc"
