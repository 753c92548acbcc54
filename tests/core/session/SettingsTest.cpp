// Settings: the INI file, the command line over it, and the embedded database by default.
#include "core/session/CommandLine.h"
#include "core/session/SessionContext.h"
#include "core/session/SettingsError.h"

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
        // TEMP's value, with "@" placeholders; a null QString means the variable is unset.
        QTest::addColumn<QString>("temp");
        // TMPDIR's value, with the same placeholders.
        QTest::addColumn<QString>("tmpdir");
        // The folder expected back, always with a trailing "/".
        QTest::addColumn<QString>("expected");
        // "@" stands for an existing folder of the test, "@@" for a second one.
        QTest::newRow("TEMP") << "@"
                              << "@@"
                              << "@/";
        // A TEMP value that already ends in "/" does not get a second one.
        QTest::newRow("TEMP with its delimiter") << "@/" << QString() << "@/";
        QTest::newRow("TEMP unset, TMPDIR set") << QString() << "@@"
                                                << "@@/";
        // A TEMP that names a missing path is passed over, and TMPDIR is used.
        QTest::newRow("TEMP not a folder, TMPDIR set") << "@/nowhere"
                                                       << "@@"
                                                       << "@@/";
        // With no usable variable the result is /tmp/.
        QTest::newRow("neither set") << QString() << QString() << "/tmp/";
        QTest::newRow("neither a folder") << "@/nowhere"
                                          << "@@/nowhere"
                                          << "/tmp/";
    }

    // Never the program's own folder, which may be read-only.
    void temporaryFolder()
    {
        // Two real folders, so each row can tell which variable was chosen.
        QTemporaryDir one, two;
        // "@@" must be replaced before "@". Otherwise "@@/" would become one's path written twice
        // instead of two's path.
        const auto place = [&](QString text) {
            return text.replace(QStringLiteral("@@"), two.path()).replace(QStringLiteral("@"), one.path());
        };
        QFETCH(QString, temp);
        QFETCH(QString, tmpdir);
        QFETCH(QString, expected);
        // The variables' values are passed as arguments, so the test never touches the process
        // environment.
        QCOMPARE(SessionContext::temporaryFolder(place(temp), place(tmpdir)), place(expected));
    }

    void embeddedDatabaseWhenNothingIsConfigured()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("empty.ini"));
        // Creates the empty INI; the temporary QFile closes at the end of the statement.
        QFile(ini).open(QIODevice::WriteOnly);
        // The list is an argument vector, with the program name first.
        const AppSettings s =
            CommandLine({QStringLiteral("rondas"), QStringLiteral("--config"), ini}).settings();
        QVERIFY(s.embedded);
        QCOMPARE(s.connection.driver, QStringLiteral("QSQLITE"));
        // Even with the embedded database the settings still carry the default server endpoint,
        // login sa, a 50-second timeout and group scope 1.
        QCOMPARE(s.connection.database, AppSettings::embeddedDatabasePath());
        QCOMPARE(s.connection.endpoint(), ConnectionParams::defaultEndpoint());
        // The default endpoint is also pinned to its literal text, so a change to the default
        // shows up here.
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
            // The block ends the QSettings, which writes the file when destroyed and before
            // CommandLine reads it.
            QSettings w(ini, QSettings::IniFormat);
            w.setValue(QStringLiteral("database/driver"), QStringLiteral("QPSQL"));
            w.setValue(QStringLiteral("database/server"), QStringLiteral("db.example"));
            w.setValue(QStringLiteral("database/name"), QStringLiteral("rondas"));
            w.setValue(QStringLiteral("database/password"), QStringLiteral("from-ini"));
            w.setValue(QStringLiteral("scope/kind"), QStringLiteral("installation"));
            w.setValue(QStringLiteral("scope/id"), 7);
        }
        // The command-line password holds ';' and '}', which must arrive unchanged. --scope-id 9
        // replaces the INI's 7, while the INI's scope kind still applies.
        const AppSettings s = CommandLine({QStringLiteral("rondas"), QStringLiteral("--config"), ini,
                                           QStringLiteral("--password"), QStringLiteral("x;y}"),
                                           QStringLiteral("--scope-id"), QStringLiteral("9")})
                                  .settings();
        // A server database set in the INI turns off the embedded default.
        QVERIFY(!s.embedded);
        QCOMPARE(s.connection.driver, QStringLiteral("QPSQL"));
        QCOMPARE(s.connection.server, QStringLiteral("db.example"));
        QCOMPARE(s.connection.database, QStringLiteral("rondas"));
        QCOMPARE(s.connection.password, QStringLiteral("x;y}"));
        QCOMPARE(s.scopeKind, ScopeKind::Installation);
        QCOMPARE(s.scopeId, 9);
        QVERIFY(s.connection.endpoint() != ConnectionParams::defaultEndpoint());
    }
    // Each value is everything after the first '=', as written: QSettings' own syntax would cut a
    // password at ';' and drop its backslashes.
    void iniValuesAreReadAsWritten_data()
    {
        QTest::addColumn<QString>("password");
        QString ascii;
        // Characters 0x21 to 0x7E: every printable ASCII character except the space, 94 in all.
        for (char c = 0x21; c < 0x7f; ++c)
            ascii += QLatin1Char(c);
        QTest::newRow("every printable ASCII character") << ascii;
        QTest::newRow("';' and a backslash") << QStringLiteral("ab;cd\\pa\\ss");
        QTest::newRow("Portuguese letters") << QStringLiteral("ção Ãé à êõ ü ÇÊÔ");
        // A leading quote, an '=' inside the value, a '#' and a trailing blank must all survive.
        QTest::newRow("quotes and '=' around") << QStringLiteral("\"a=b\" #c ");
        QTest::newRow("empty") << QString();
    }

    void iniValuesAreReadAsWritten()
    {
        QFETCH(QString, password);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("rondas.ini"));
        // CRLF line ends, a ';' comment, an indented '#' comment and blanks around '=' on the
        // server line. The server check shows that those blanks do not end up in its value.
        writeFile(ini, QStringLiteral("; comment\r\n[database]\r\n  # another\r\ndriver=QPSQL\r\n"
                                      "server = db.example\r\nname=rondas\r\npassword=%1\r\n")
                           .arg(password));
        const AppSettings s =
            CommandLine({QStringLiteral("rondas"), QStringLiteral("--config"), ini}).settings();
        QCOMPARE(s.connection.password, password);
        QCOMPARE(s.connection.server, QStringLiteral("db.example"));
    }

    // A key given twice, or a line of no kind, is refused with its lines, never read silently.
    void badIniLinesAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("says");
        // "Password" differs from "password" only in letter case and still counts as a repeat.
        // Lines are counted from 1 at the section header.
        QTest::newRow("duplicate key")
            << QStringLiteral("[database]\npassword=a\nlogin=b\nPassword=c\n")
            << QStringList{"Definição repetida: Password na secção [database]", "linhas 2 e 4"};
        QTest::newRow("duplicate across a repeated section")
            << QStringLiteral("[scope]\nid=1\n[database]\nlogin=a\n[scope]\nid=2\n")
            << QStringList{"id na secção [scope]", "linhas 2 e 6"};
        QTest::newRow("line without '='")
            << QStringLiteral("[database]\npassword\n") << QStringList{"Linha 2", "\"password\""};
        // A lone Latin-1 byte above 0x7F, which is not valid UTF-8.
        QTest::newRow("not UTF-8") << QString::fromLatin1("[database]\npassword=\xe7\n")
                                   << QStringList{"UTF-8"};
    }

    void badIniLinesAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, says);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("rondas.ini"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Latin-1 bytes for the row that must not be UTF-8, UTF-8 otherwise.
        f.write(QTest::currentDataTag() == QByteArray("not UTF-8") ? text.toLatin1() : text.toUtf8());
        f.close();
        try {
            // The constructor itself reads the INI and throws SettingsError, so settings() is
            // never reached.
            CommandLine({QStringLiteral("rondas"), QStringLiteral("--config"), ini});
            QFAIL("accepted");
        } catch (const SettingsError &e) {
            for (const QString &s : says)
                QVERIFY2(e.message().contains(s), qPrintable(e.message()));
            // Every refusal also names the INI file's path.
            QVERIFY2(e.message().contains(ini), qPrintable(e.message()));
        }
    }

private:
    // Writes the text as UTF-8. The file closes when f goes out of scope.
    static void writeFile(const QString &path, const QString &text)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "SettingsTest.moc"
