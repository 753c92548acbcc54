// Many rows through one prepared statement, on every backend: values bound exactly as given.
#include "core/db/BatchInsert.h"
#include "TestBackends.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlRunner.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

// Exercises BatchInsert, which inserts rows into one table for a fixed list of columns, once for
// each backend row tagged "batch". One test writes 600 rows inside a transaction, using text with
// quotes and placeholder-like marks, binary data with zero bytes, and NULLs, then reads them back
// in key order and compares each value. Another asks for generated keys and expects them to rise
// with each row. The third expects a DbError from constructing on a missing table and another from
// a row with too many values, with each reported once through the connection's error signal, while
// the same inserter keeps working.
class BatchInsertTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Connection> open()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        auto c = std::make_unique<Connection>();
        c->setParams(backend.params);
        c->open();
        return c;
    }

private slots:
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("batch")); }

    void rowsReadBackExactly()
    {
        auto c = open();
        // Text that would break a statement if it were pasted into it, bytes with zeros, NULLs.
        const QList<QVariant> remarks{QStringLiteral("O'Neil; DROP TABLE Grupo; --"),
                                      QStringLiteral(":PAR_X ? $1 ção"),
                                      QVariant(QMetaType(QMetaType::QString))};
        // The explicit length of 6 keeps the embedded zero bytes; a plain C-string constructor
        // would stop at the first zero.
        const QList<QVariant> photos{QByteArray("\xff\xd8\0\0\x01\xff", 6),
                                     QVariant(QMetaType(QMetaType::QByteArray))};
        // This is the last millisecond of a leap day, so the timestamps cross a day and month
        // boundary: i = 1 gives 2024-03-01 00:00:00.000.
        const QDateTime start(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
        const int rows = 600;
        BatchInsert insert(*c, QStringLiteral("RondasHistorial"),
                           {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdRondaPonto"),
                            QStringLiteral("DataPontoLido"), QStringLiteral("CodigoErro"),
                            QStringLiteral("FotoCtrl"), QStringLiteral("Obs")});
        QVERIFY(c->database().transaction());
        // The values cycle with i: for row 5, i % 3 = 2 picks the NULL remark and i % 2 = 1 picks
        // the NULL photo.
        for (int i = 0; i < rows; ++i)
            insert.add({7, i, start.addMSecs(i), i % 3, photos.at(i % 2), remarks.at(i % 3)});
        QVERIFY(c->database().commit());
        QCOMPARE(insert.count(), qint64(rows));

        QSqlQuery q =
            SqlRunner::run(*c,
                           QStringLiteral("SELECT IdRondaPonto, DataPontoLido, CodigoErro, FotoCtrl, Obs "
                                          "FROM RondasHistorial ORDER BY IdRondaPonto"),
                           {});
        int i = 0;
        for (; q.next(); ++i) {
            QCOMPARE(q.value(0).toInt(), i);
            // The stored date is converted back through the dialect before it is compared with the
            // value written.
            QCOMPARE(c->dialect().fromDatabase(q.value(1), ColumnType::DateTime).toDateTime(),
                     start.addMSecs(i));
            QCOMPARE(q.value(2).toInt(), i % 3);
            // Null state and content are compared separately, because a NULL and an empty value
            // both give an empty toByteArray().
            QCOMPARE(q.value(3).isNull(), photos.at(i % 2).isNull());
            QCOMPARE(q.value(3).toByteArray(), photos.at(i % 2).toByteArray());
            QCOMPARE(q.value(4).isNull(), remarks.at(i % 3).isNull());
            QCOMPARE(q.value(4).toString(), remarks.at(i % 3).toString());
        }
        // Exactly 600 rows come back, none missing and none extra.
        QCOMPARE(i, rows);
    }

    void keysReturnedForEachRow()
    {
        auto c = open();
        // The final true asks add() to return each row's generated key.
        BatchInsert insert(*c, QStringLiteral("RondasPonto"),
                           {QStringLiteral("ApIdInstalacao"), QStringLiteral("DescLocal")}, true);
        QList<int> keys;
        for (const QString &name :
             {QStringLiteral("Portão Norte"), QStringLiteral("Receção"), QStringLiteral("Cais")})
            keys << insert.add({3, name}).toInt();
        // The keys must be positive and strictly increasing in insertion order.
        QVERIFY(keys.at(0) > 0 && keys.at(0) < keys.at(1) && keys.at(1) < keys.at(2));
        QSqlQuery q =
            SqlRunner::run(*c, QStringLiteral("SELECT DescLocal FROM RondasPonto WHERE IdReRdPnt = :PAR_ID"),
                           {{QStringLiteral("PAR_ID"), keys.at(1)}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Receção"));
    }

    void failuresReachTheConnection()
    {
        auto c = open();
        QSignalSpy errors(c.get(), &Connection::error);
        // A missing table must already fail at construction, before any row is added.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 BatchInsert(*c, QStringLiteral("NoSuchTable"), {QStringLiteral("A")}));
        BatchInsert insert(*c, QStringLiteral("Grupo"), {QStringLiteral("NomeGrupo")});
        // Two values for one column must be refused.
        QVERIFY_THROWS_EXCEPTION(DbError, insert.add({QStringLiteral("a"), QStringLiteral("b")}));
        // Each of the two failures is reported once through the connection.
        QCOMPARE(errors.count(), 2);
        insert.add({QStringLiteral("Vigilância")}); // still usable after a refused row
        QCOMPARE(insert.count(), qint64(1));
    }
};

QTEST_GUILESS_MAIN(BatchInsertTest)
#include "BatchInsertTest.moc"
