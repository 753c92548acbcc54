// ShellOpenFile on Linux: the quoting rule, the configured spreadsheet program and the
// desktop opener (both replaced by scripts that record their arguments), and the codes.
#include "core/util/DocumentOpener.h"
#include <QTemporaryDir>
#include <QtTest>

// Runs ShellOpenFile against small shell scripts placed in m_tmp that record the arguments they
// are started with. m_tmp lives as long as the test object, so scripts written in initTestCase and
// in data functions stay available to every test.
class DocumentOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parameterText_data();
    void parameterText();
    void messages_data();
    void messages();
    void spreadsheetProgramGetsThePathAsOneArgument_data();
    void spreadsheetProgramGetsThePathAsOneArgument();
    void desktopOpenerByDefault();
    void failures_data();
    void failures();

private:
    QString recorder(const QString &name);
    QStringList recorded(const QString &name);
    QTemporaryDir m_tmp;
};

// A program that writes its arguments, one a line, into <its name>.args.
QString DocumentOpenerTest::recorder(const QString &name)
{
    const QString path = m_tmp.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The arguments go to a .tmp file first and are renamed to .args only when complete, so
    // recorded() never reads a half-written list.
    f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    f.close();
    // Execute bits are added for everyone so the script can be started by its path or found
    // through PATH.
    f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}

QStringList DocumentOpenerTest::recorded(const QString &name)
{
    QFile f(m_tmp.filePath(name + QStringLiteral(".args")));
    // The started program runs on its own, so this waits up to 5 seconds for the .args file; on
    // timeout it returns a placeholder line so the comparison fails with a readable value.
    if (!QTest::qWaitFor([&] { return f.exists(); }, 5000) || !f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<nothing recorded>")};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // printf ends every argument with a newline, so splitting leaves one empty string at the end.
    lines.removeLast();
    // Removing the file makes the next call wait for a new run; desktopOpenerByDefault records
    // xdg-open twice.
    f.remove();
    return lines;
}

// Runs once before all tests, so every DocumentOpener built without a program reaches the recorder
// instead of an installed desktop opener.
void DocumentOpenerTest::initTestCase()
{
    // The desktop opener is looked up on PATH: the recorder stands in for xdg-open.
    recorder(QStringLiteral("xdg-open"));
    // The temporary folder goes first so its xdg-open is found before any other on PATH.
    qputenv("PATH", (m_tmp.path() + QStringLiteral(":") + qEnvironmentVariable("PATH")).toLocal8Bit());
}

void DocumentOpenerTest::parameterText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("text");
    // Only a file named excel.exe, in any letter case, gets its parameters wrapped in double
    // quotes, and the wrapping happens even when they are already quoted or empty.
    QTest::newRow("spreadsheet") << "EXCEL.EXE"
                                 << "/dados/ValRonda 1.xls"
                                 << "\"/dados/ValRonda 1.xls\"";
    QTest::newRow("lower case") << "excel.exe"
                                << "/a.xls"
                                << "\"/a.xls\"";
    QTest::newRow("mixed case") << "Excel.Exe"
                                << "/a.xls"
                                << "\"/a.xls\"";
    QTest::newRow("already quoted") << "EXCEL.EXE"
                                    << "\"/a.xls\""
                                    << "\"\"/a.xls\"\"";
    QTest::newRow("empty") << "EXCEL.EXE"
                           << ""
                           << "\"\"";
    // Any other file, a document or a name without the .exe ending, gets its parameters back
    // unchanged, spaces included.
    QTest::newRow("a document") << "/dados/a.xls"
                                << "x y"
                                << "x y";
    QTest::newRow("another program") << "EXCEL"
                                     << "/a b.xls"
                                     << "/a b.xls";
}

void DocumentOpenerTest::parameterText()
{
    QFETCH(QString, file);
    QFETCH(QString, params);
    QFETCH(QString, text);
    QCOMPARE(DocumentOpener::parameterText(file, params), text);
}

void DocumentOpenerTest::messages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Each listed code maps to a fixed message that is compared character for character.
    QTest::newRow("0") << 0 << "Recursos do sistema operativo superados";
    QTest::newRow("2") << 2 << "Ficheiro não existe";
    QTest::newRow("3") << 3 << "O caminho não existe.";
    QTest::newRow("5") << 5 << "O sistema operativo não deixa aceder ao ficheiro";
    QTest::newRow("8") << 8 << "Falha! Não existe memória para completar a operação";
    QTest::newRow("11") << 11 << "O ficheiro .EXE é inválido (non-Win32 .EXE or error ";
    QTest::newRow("26") << 26 << "Violação de \"sharing\"";
    QTest::newRow("27") << 27 << "A associação entre o ficheiro e a aplicação está incompleta ou é inválida";
    QTest::newRow("28") << 28 << "A transação DDE deu tempo excedido";
    QTest::newRow("29") << 29 << "Transação DDE falhou.";
    QTest::newRow("30") << 30 << "A transação DDE não pode ser completada pois está outra a ser processada";
    QTest::newRow("31")
        << 31 << "Não existe nenhuma aplicação/associação para abrir o ficheiro com a extensão dada";
    QTest::newRow("32") << 32 << "A dynamic-link library não foi encontrada";
    // Codes without a message, such as 1, 12 and the success value 42, yield an empty string.
    QTest::newRow("1 is only returned") << 1 << "";
    QTest::newRow("12 is only returned") << 12 << "";
    QTest::newRow("success") << 42 << "";
}

void DocumentOpenerTest::messages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(DocumentOpener::messageFor(code), message);
}

void DocumentOpenerTest::spreadsheetProgramGetsThePathAsOneArgument_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QStringList>("leading");
    // The configured program text may carry its own arguments after the path, and they are passed
    // before the workbook.
    QTest::newRow("program") << recorder(QStringLiteral("folha")) << QStringList();
    QTest::newRow("program with its own argument")
        << recorder(QStringLiteral("folha")) + QStringLiteral(" --calc")
        << QStringList{QStringLiteral("--calc")};
}

void DocumentOpenerTest::spreadsheetProgramGetsThePathAsOneArgument()
{
    QFETCH(QString, configured);
    QFETCH(QStringList, leading);
    // The folder name has spaces and need not exist, because the recorder only writes what it
    // receives.
    const QString workbook = m_tmp.filePath(QStringLiteral("pasta com espaços/ValRonda_13122026100000.xls"));
    const int code =
        DocumentOpener(configured).ShellOpenFile(QStringLiteral("excel.exe"), workbook, QString());
    // A result above 32 marks a start that succeeded.
    QVERIFY(code > 32);
    // The workbook path must arrive as one argument despite its spaces, after any leading ones.
    QCOMPARE(recorded(QStringLiteral("folha")), leading + QStringList{workbook});
}

void DocumentOpenerTest::desktopOpenerByDefault()
{
    const QString workbook = m_tmp.filePath(QStringLiteral("GraAnaSemanal 1.xls"));
    // With no program configured, a spreadsheet request goes to xdg-open with just the workbook
    // path and no added quotes.
    QVERIFY(DocumentOpener().ShellOpenFile(QStringLiteral("EXCEL.EXE"), workbook, QString()) > 32);
    QCOMPARE(recorded(QStringLiteral("xdg-open")), QStringList{workbook});

    // Any other file is a document: the desktop opens it, its parameters untouched.
    QFile doc(workbook);
    // The document is written to disk before the second call opens it by its own path.
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.close();
    // The parameters given here are not forwarded: xdg-open records only the path.
    QVERIFY(DocumentOpener().ShellOpenFile(workbook, QStringLiteral("ignorado"), QString()) > 32);
    QCOMPARE(recorded(QStringLiteral("xdg-open")), QStringList{workbook});
}

void DocumentOpenerTest::failures_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // A script with only owner read and write rights, so it exists but cannot be run.
    const QString plain = m_tmp.filePath(QStringLiteral("nao-executavel"));
    QFile f(plain);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Each row pairs a start that cannot happen with the code and message the thrown error must
    // carry: a missing file or name gives 2, a missing folder on the way gives 3, a file without
    // execute rights gives 5.
    QTest::newRow("program that does not exist")
        << m_tmp.filePath(QStringLiteral("folha-inexistente")) << "" << 2 << "Ficheiro não existe";
    QTest::newRow("name not on PATH") << "rondas-folha-inexistente"
                                      << "" << 2 << "Ficheiro não existe";
    QTest::newRow("folder that does not exist") << "/nao/existe/folha"
                                                << "" << 3 << "O caminho não existe.";
    QTest::newRow("not allowed to run")
        << plain << "" << 5 << "O sistema operativo não deixa aceder ao ficheiro";
    // A runnable program started in a working folder that does not exist also gives 3.
    QTest::newRow("working folder that does not exist")
        << recorder(QStringLiteral("folha2")) << m_tmp.filePath(QStringLiteral("sem-pasta")) << 3
        << "O caminho não existe.";
}

void DocumentOpenerTest::failures()
{
    QFETCH(QString, configured);
    QFETCH(QString, dir);
    QFETCH(int, code);
    QFETCH(QString, message);
    try {
        DocumentOpener(configured)
            .ShellOpenFile(QStringLiteral("EXCEL.EXE"), QStringLiteral("/tmp/a.xls"), dir);
        // Reached only if ShellOpenFile returned instead of throwing.
        QFAIL("the start did not fail");
    } catch (const DocumentOpenError &e) {
        QCOMPARE(e.code(), code);
        QCOMPARE(e.message(), message);
        // what() must hold the same message, encoded as UTF-8.
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

QTEST_GUILESS_MAIN(DocumentOpenerTest)
#include "DocumentOpenerTest.moc"
