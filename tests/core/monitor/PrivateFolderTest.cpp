// The folder of the e-mail's photo: the user's own, never one that another user prepared.
#include "core/monitor/PrivateFolder.h"
#include "core/util/AppError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Each test works in a fresh QTemporaryDir that stands for the shared folder, and own() names the
// one entry there that PrivateFolder::in may use.
class PrivateFolderTest : public QObject
{
    Q_OBJECT

    QString own(const QTemporaryDir &shared) const
    {
        // The expected name is "rondas-" followed by the process's numeric user id, so uid 1000
        // gives rondas-1000.
        return shared.filePath(QStringLiteral("rondas-%1").arg(::getuid()));
    }

private slots:
    void madeForTheUserAlone()
    {
        QTemporaryDir shared;
        const QString path = PrivateFolder::in(shared.path());
        QCOMPARE(path, own(shared) + QLatin1Char('/'));
        // Among Qt's permission flags, 0x7077 keeps the owner, group and other bits and drops the
        // 0x0700 User bits, which only restate the running user's own access.
        const QFile::Permissions ownerGroupOther(0x7077);
        QCOMPARE(QFile::permissions(own(shared)) & ownerGroupOther,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A second call accepts the folder it made earlier and returns the same path instead of
        // refusing it.
        QCOMPARE(PrivateFolder::in(shared.path()), path); // found again as it is
    }

    void plantedOnesRefused_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("a link to another folder") << "link";
        QTest::newRow("a folder open to others") << "open";
        QTest::newRow("a file") << "file";
    }

    void plantedOnesRefused()
    {
        QFETCH(QString, planted);
        QTemporaryDir shared, elsewhere;
        // Each row plants something under the user's name before the call: a symbolic link to
        // another folder, a folder that others may read, write and enter, or a plain file.
        if (planted == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere.path(), own(shared)));
        else if (planted == QLatin1String("open"))
            QVERIFY(QDir().mkdir(own(shared), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        else
            QVERIFY(QFile(own(shared)).open(QIODevice::WriteOnly));
        QVERIFY_THROWS_EXCEPTION(AppError, PrivateFolder::in(shared.path()));
    }
};

QTEST_GUILESS_MAIN(PrivateFolderTest)
#include "PrivateFolderTest.moc"
