// Settings: the INI file, the command line over it, and the embedded database by default.
#include "core/session/CommandLine.h"
#include "core/session/SessionContext.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void temporaryFolder_data()
    {
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<QString>("expected");
        // "@" stands for an existing folder of the test, "@@" for a second one.
        QTest::newRow("TEMP") << "@"
                              << "@@"
                              << "@/";
        QTest::newRow("TEMP with its delimiter") << "@/" << QString() << "@/";
        QTest::newRow("TEMP unset, TMPDIR set") << QString() << "@@"
                                                << "@@/";
        QTest::newRow("TEMP not a folder, TMPDIR set") << "@/nowhere"
                                                       << "@@"
                                                       << "@@/";
        QTest::newRow("neither set") << QString() << QString() << "/tmp/";
        QTest::newRow("neither a folder") << "@/nowhere"
                                          << "@@/nowhere"
                                          << "/tmp/";
    }

    // Never the program's own folder, which may be read-only.
    void temporaryFolder()
    {
        QTemporaryDir one, two;
        const auto place = [&](QString text) {
            return text.replace(QStringLiteral("@@"), two.path()).replace(QStringLiteral("@"), one.path());
        };
        QFETCH(QString, temp);
        QFETCH(QString, tmpdir);
        QFETCH(QString, expected);
        QCOMPARE(SessionContext::temporaryFolder(place(temp), place(tmpdir)), place(expected));
    }

    void embeddedDatabaseWhenNothingIsConfigured()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("empty.ini"));
        QFile(ini).open(QIODevice::WriteOnly);
        const AppSettings s =
            CommandLine({QStringLiteral("rondas"), QStringLiteral("--config"), ini}).settings();
        QVERIFY(s.embedded);
        QCOMPARE(s.connection.driver, QStringLiteral("QSQLITE"));
        QCOMPARE(s.connection.database, AppSettings::embeddedDatabasePath());
        QCOMPARE(s.connection.endpoint(), ConnectionParams::defaultEndpoint());
        QCOMPARE(s.connection.endpoint(), QStringLiteral("rondas-bd,49351\\SQLEXPRESS"));
        QCOMPARE(s.connection.login, QStringLiteral("sa"));
        QCOMPARE(s.connection.timeoutSeconds, 50);
        QCOMPARE(s.scopeKind, ScopeKind::Group);
        QCOMPARE(s.scopeId, 1);
    }

    void commandLineOverridesTheIniFile()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("rondas.ini"));
        {
            QSettings w(ini, QSettings::IniFormat);
            w.setValue(QStringLiteral("database/driver"), QStringLiteral("QPSQL"));
            w.setValue(QStringLiteral("database/server"), QStringLiteral("db.example"));
            w.setValue(QStringLiteral("database/name"), QStringLiteral("rondas"));
            w.setValue(QStringLiteral("database/password"), QStringLiteral("from-ini"));
            w.setValue(QStringLiteral("scope/kind"), QStringLiteral("installation"));
            w.setValue(QStringLiteral("scope/id"), 7);
        }
        const AppSettings s = CommandLine({QStringLiteral("rondas"), QStringLiteral("--config"), ini,
                                           QStringLiteral("--password"), QStringLiteral("x;y}"),
                                           QStringLiteral("--scope-id"), QStringLiteral("9")})
                                  .settings();
        QVERIFY(!s.embedded);
        QCOMPARE(s.connection.driver, QStringLiteral("QPSQL"));
        QCOMPARE(s.connection.server, QStringLiteral("db.example"));
        QCOMPARE(s.connection.database, QStringLiteral("rondas"));
        QCOMPARE(s.connection.password, QStringLiteral("x;y}"));
        QCOMPARE(s.scopeKind, ScopeKind::Installation);
        QCOMPARE(s.scopeId, 9);
        QVERIFY(s.connection.endpoint() != ConnectionParams::defaultEndpoint());
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "SettingsTest.moc"
