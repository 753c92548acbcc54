// The warnings panel's memory: a key is warned of once, acknowledgements and removals survive a
// restart, and a damaged file starts an empty store.
#include "core/compliance/WarningStore.h"

#include <QTemporaryDir>
#include <QTest>

class WarningStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    const QDateTime t0{QDate(2026, 8, 3), QTime(9, 30)};

    Warning warning(const QString &key) const
    {
        return Warning{key, t0, QStringLiteral("Ronda atrasada: %1").arg(key), QStringLiteral("cumprimento"),
                       {},  {}};
    }

private slots:
    void survivesARestart()
    {
        const QString path = tmp.filePath(QStringLiteral("sub/avisos.json"));
        {
            WarningStore store(path);
            store.load();
            QVERIFY(store.add(warning(QStringLiteral("a"))));
            QVERIFY(store.add(warning(QStringLiteral("b"))));
            QVERIFY(store.add(warning(QStringLiteral("c"))));
            QVERIFY(!store.add(warning(QStringLiteral("b"))));
            store.acknowledge(0, QStringLiteral("Ana Ferreira"), t0.addSecs(60));
            store.acknowledge(2, QStringLiteral("Vigilante"), t0.addSecs(120));
            store.acknowledge(0, QStringLiteral("Outro"), t0.addSecs(180)); // kept as first acknowledged
        }
        WarningStore again(path);
        again.load();
        QCOMPARE(again.rows().size(), 3);
        QCOMPARE(again.rows()[0].acknowledgedBy, QStringLiteral("Ana Ferreira"));
        QCOMPARE(again.rows()[0].acknowledgedAt, t0.addSecs(60));
        QCOMPARE(again.rows()[0].acknowledgementText(), QStringLiteral("Ana Ferreira 03.08 09:31"));
        QVERIFY(!again.rows()[1].acknowledged());
        QCOMPARE(again.removeAcknowledged(), 2);

        WarningStore third(path);
        third.load();
        QCOMPARE(third.rows().size(), 1);
        QCOMPARE(third.rows()[0].key, QStringLiteral("b"));
        // What was removed is not warned of again, until it is forgotten.
        QVERIFY(!third.add(warning(QStringLiteral("a"))));
        third.forgetBefore(t0.addSecs(1));
        QVERIFY(third.add(warning(QStringLiteral("a"))));
        // A batch keeps only what is new, to the store and within itself; the file has them all.
        const QList<Warning> added = third.addAll(
            {warning(QStringLiteral("a")), warning(QStringLiteral("d")), warning(QStringLiteral("d"))});
        QCOMPARE(added.size(), 1);
        QCOMPARE(added[0].key, QStringLiteral("d"));
        WarningStore fourth(path);
        fourth.load();
        QCOMPARE(fourth.rows().size(), 3);
        QVERIFY(!fourth.add(warning(QStringLiteral("d"))));
    }

    void damagedFile()
    {
        const QString path = tmp.filePath(QStringLiteral("damaged.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"rows\": [ {\"key\"");
        f.close();
        WarningStore store(path);
        store.load();
        QVERIFY(store.rows().isEmpty());
        QVERIFY(store.add(warning(QStringLiteral("x"))));
    }
};

QTEST_GUILESS_MAIN(WarningStoreTest)
#include "WarningStoreTest.moc"
