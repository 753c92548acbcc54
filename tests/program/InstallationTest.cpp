// The installation as the package ships it: `cmake --install` of this build into a folder of its
// own, the files each where a Debian system expects it, the installed programs finding their data
// in ../share/rondas and the build's programs finding theirs beside them, nothing written beside
// either, the manual pages saying what --help says, and one version everywhere.
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace
{

const QString BuildDir = QStringLiteral(RONDAS_BUILD_DIR);
const QString Version = QStringLiteral(RONDAS_PROJECT_VERSION);
const QStringList Programs{"rondas", "rondas-report", "rondas-schema", "rondas-demogen"};

// What lies in a folder of programs or data: its entries and the templates' folder.
QStringList beside(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) +
           filesUnder(folder + QStringLiteral("Relatorios"));
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The long options of an option list: "--templates <folder>" gives "templates".
QSet<QString> optionsIn(const QString &text)
{
    QSet<QString> out;
    static const QRegularExpression option(QStringLiteral("--([a-z][a-z0-9-]*)"));
    for (auto it = option.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// What --help lists, the program's commands' lists included: option lines only, not the
// description's examples.
QSet<QString> helpOptions(const QString &home, const QString &program, const QStringList &commands)
{
    QString lines;
    for (const QString &command : QStringList{QString()} + commands) {
        const ProgramRun r = runProgram(
            home, program, command.isEmpty() ? QStringList{"--help"} : QStringList{command, "--help"});
        for (const QString &line : r.out.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("  -")))
                lines += line.section(QStringLiteral("  "), 1, 1) + QLatin1Char('\n');
    }
    return optionsIn(lines);
}

// What a manual page lists: its tagged paragraphs' bold names.
QSet<QString> pageOptions(const QString &page)
{
    QString lines;
    const QStringList text = readText(page).split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i - 1] == QStringLiteral(".TP"))
            lines += text[i] + QLatin1Char('\n');
    return optionsIn(lines.replace(QStringLiteral("\\-"), QStringLiteral("-")));
}

} // namespace

class InstallationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_prefix = m_root.filePath(QStringLiteral("usr"));
        QProcess install;
        install.start(QStringLiteral(RONDAS_CMAKE),
                      {QStringLiteral("--install"), BuildDir, QStringLiteral("--prefix"), m_prefix});
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        m_installed = filesUnder(m_prefix);
    }

    // The programs alone in bin, their data in share/rondas, the desktop's files where the desktop
    // reads them, the documentation where Debian keeps it.
    void filesAreWhereDebianExpectsThem()
    {
        QStringList expected{
            "bin/rondas",
            "bin/rondas-demogen",
            "bin/rondas-report",
            "bin/rondas-schema",
            "share/applications/pt.rondas.Rondas.desktop",
            "share/doc/rondas/changelog.gz",
            "share/doc/rondas/copyright",
            "share/icons/hicolor/scalable/apps/pt.rondas.Rondas.svg",
            "share/man/man1/rondas-demogen.1.gz",
            "share/man/man1/rondas-report.1.gz",
            "share/man/man1/rondas-schema.1.gz",
            "share/man/man1/rondas.1.gz",
            "share/metainfo/pt.rondas.Rondas.metainfo.xml",
            "share/rondas/Relatorios/RondasCumprimento.xls",
            "share/rondas/Relatorios/RondasGraficos01.xls",
            "share/rondas/Relatorios/RondasPnts.xls",
            "share/rondas/Relatorios/RondasValidacao.xls",
            "share/rondas/sqlserver-schema.sql",
        };
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/pt.rondas.Rondas.png").arg(size);
        expected.sort();
        QCOMPARE(m_installed, expected);
        QCOMPARE(readText(m_prefix + QStringLiteral("/share/rondas/sqlserver-schema.sql")),
                 readText(QStringLiteral(RONDAS_SOURCE_DIR "/src/core/db/sqlserver/schema.sql")));
    }

    // Every program's --version, the AppStream release and the changelog's entry give the project's version.
    void oneVersion()
    {
        for (const QString &program : Programs) {
            const ProgramRun r = runProgram(m_root.path(), m_prefix + QStringLiteral("/bin/") + program,
                                            {QStringLiteral("--version")});
            QCOMPARE(r.out, QStringLiteral("%1 %2\n").arg(program, Version));
        }
        const QString metainfo =
            readText(m_prefix + QStringLiteral("/share/metainfo/pt.rondas.Rondas.metainfo.xml"));
        QVERIFY2(metainfo.contains(QStringLiteral("<release version=\"%1\"").arg(Version)),
                 qPrintable(metainfo));
        QVERIFY(readText(BuildDir + QStringLiteral("/packaging/changelog"))
                    .startsWith(QStringLiteral("rondas (%1)").arg(Version)));
    }

    // The same commands run from the installation and from the build tree: each finds the
    // templates and names the SQL Server script of its own layout, and writes nothing beside
    // itself or its data.
    void programsFindTheirData_data()
    {
        QTest::addColumn<QString>("programs");
        QTest::addColumn<QString>("data");
        QTest::newRow("installed") << QStringLiteral("/bin/") << QStringLiteral("/share/rondas/");
        QTest::newRow("build tree") << QString() << QString();
    }

    void programsFindTheirData()
    {
        QFETCH(QString, programs);
        QFETCH(QString, data);
        const QString bin = programs.isEmpty() ? BuildDir + QStringLiteral("/src/") : m_prefix + programs;
        const QString share = data.isEmpty() ? bin : m_prefix + data;
        const QStringList before = beside(bin) + beside(share);
        QTemporaryDir home;
        const QString database = home.filePath(QStringLiteral("demo.sqlite"));

        ProgramRun r = runProgram(
            home.path(), bin + QStringLiteral("rondas-demogen"),
            {"--database", database, "--create", "--installations", "2", "--days", "3", "--total", "200"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QString output = home.filePath(QStringLiteral("analise.xls"));
        r = runProgram(home.path(), bin + QStringLiteral("rondas-report"),
                       {"analysis", "--driver", "QSQLITE", "--database", database, "--installation", "1",
                        "--output", output});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo(output).size() > 0);
        const QString compliance = home.filePath(QStringLiteral("cumprimento.xls"));
        r = runProgram(home.path(), bin + QStringLiteral("rondas-report"),
                       {"compliance", "--driver", "QSQLITE", "--database", database, "--installation", "1",
                        "--from", "2000-01-01T00:00:00", "--to", "2100-01-01T00:00:00", "--output",
                        compliance});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo(compliance).size() > 0);

        r = runProgram(home.path(), bin + QStringLiteral("rondas-schema"),
                       {"--driver", "QODBC", "--database", "x"});
        QCOMPARE(r.exitCode, 1);
        const QString script = QDir::cleanPath(share) + QStringLiteral("/sqlserver-schema.sql");
        QVERIFY2(r.err.contains(script), qPrintable(r.err));
        QVERIFY(QFile::exists(script));
        QCOMPARE(beside(bin) + beside(share), before);
    }

    // Each page lists exactly the options that the program's --help and its commands' list.
    void manualPagesFollowHelp_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("commands");
        for (const QString &program : Programs)
            QTest::newRow(qPrintable(program))
                << program
                << (program == QStringLiteral("rondas-report")
                        ? QStringList{"analysis", "readings", "validation", "compliance"}
                        : QStringList());
    }

    void manualPagesFollowHelp()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, commands);
        QTemporaryDir home;
        const QSet<QString> help =
            helpOptions(home.path(), m_prefix + QStringLiteral("/bin/") + program, commands);
        QVERIFY(help.contains(QStringLiteral("help")));
        QCOMPARE(pageOptions(BuildDir + QStringLiteral("/packaging/man/") + program + QStringLiteral(".1")),
                 help);
    }

private:
    QTemporaryDir m_root;
    QString m_prefix;
    QStringList m_installed;
};

QTEST_GUILESS_MAIN(InstallationTest)
#include "InstallationTest.moc"
