// Where the programs look for the files delivered with them: beside the executable in a build
// tree, ../share/rondas from it once installed, on real folders laid out both ways.
#include "core/util/DataFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class DataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void folderForExecutable_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("executableIn");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build tree") << QStringList{"build/src/Relatorios"} << QString() << "build/src"
                                    << "build/src/";
        QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/rondas/Relatorios"} << QString()
                                   << "usr/bin"
                                   << "usr/share/rondas/";
        // Templates beside the executable win over a share folder next to it.
        QTest::newRow("both") << QStringList{"usr/bin/Relatorios", "usr/share/rondas/Relatorios"} << QString()
                              << "usr/bin"
                              << "usr/bin/";
        QTest::newRow("installed without templates")
            << QStringList{"usr/bin", "usr/share/rondas"} << QString() << "usr/bin"
            << "usr/share/rondas/";
        QTest::newRow("neither") << QStringList{"opt/rondas"} << QString() << "opt/rondas"
                                 << "opt/rondas/";
        QTest::newRow("a file named like the share folder")
            << QStringList{"usr/bin", "usr/share"} << "usr/share/rondas"
            << "usr/bin"
            << "usr/bin/";
    }

    void folderForExecutable()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, file);
        QFETCH(QString, executableIn);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        if (!file.isEmpty()) {
            QFile f(root.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString found = DataFolder::forExecutableIn(root.filePath(executableIn));
        QCOMPARE(found, QDir(root.path()).absolutePath() + QLatin1Char('/') + expected);
    }

    // The SQL Server script lies in the data folder itself.
    void sqlServerSchema()
    {
        QCOMPARE(DataFolder::sqlServerSchema(QStringLiteral("/usr/share/rondas/")),
                 QStringLiteral("/usr/share/rondas/sqlserver-schema.sql"));
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "DataFolderTest.moc"
