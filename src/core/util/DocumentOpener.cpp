/*
 * Turns a request to open a file into a program and its arguments, checks that the working folder
 * and the program are there, starts the program detached, and maps each outcome to a shell-style
 * code. ShellOpenFile runs the steps in order: parameterText quotes the parameters for the
 * spreadsheet program, launchFor picks the program, start checks it and launches it, and
 * messageFor decides whether the code is raised. Codes 0, 2, 3 and 5 all have messages, so
 * ShellOpenFile either returns Started or raises DocumentOpenError.
 */
#include "core/util/DocumentOpener.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

namespace
{

// The shell-style codes that start can return; messageFor holds a text for each of them.
constexpr int OutOfResources = 0, FileNotFound = 2, PathNotFound = 3, AccessDenied = 5;

bool isSpreadsheet(const QString &fileName)
{
    // The name is compared after locale upper-casing, so it matches in any letter case, but a name
    // with a folder in front of it does not match.
    return QLocale().toUpper(fileName) == QLatin1String("EXCEL.EXE");
}

} // namespace

DocumentOpener::DocumentOpener(QString spreadsheetProgram) : m_spreadsheet(std::move(spreadsheetProgram)) {}

QString DocumentOpener::parameterText(const QString &fileName, const QString &params)
{
    // The quotes keep the whole text as one argument once launchFor splits it: a b.xls becomes "a
    // b.xls", which splits back to the single argument a b.xls.
    return isSpreadsheet(fileName) ? QLatin1Char('"') + params + QLatin1Char('"') : params;
}

QString DocumentOpener::messageFor(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Recursos do sistema operativo superados");
    case 2:
        return QStringLiteral("Ficheiro não existe");
    case 3:
        return QStringLiteral("O caminho não existe.");
    case 5:
        return QStringLiteral("O sistema operativo não deixa aceder ao ficheiro");
    case 8:
        return QStringLiteral("Falha! Não existe memória para completar a operação");
    case 11:
        return QStringLiteral("O ficheiro .EXE é inválido (non-Win32 .EXE or error ");
    case 26:
        return QStringLiteral("Violação de \"sharing\"");
    case 27:
        return QStringLiteral("A associação entre o ficheiro e a aplicação está incompleta ou é inválida");
    case 28:
        return QStringLiteral("A transação DDE deu tempo excedido");
    case 29:
        return QStringLiteral("Transação DDE falhou.");
    case 30:
        return QStringLiteral("A transação DDE não pode ser completada pois está outra a ser processada");
    case 31:
        return QStringLiteral(
            "Não existe nenhuma aplicação/associação para abrir o ficheiro com a extensão dada");
    case 32:
        return QStringLiteral("A dynamic-link library não foi encontrada");
    default:
        return QString();
    }
}

// The parameter text is split as a command line is, so a quoted path stays one argument.
DocumentOpener::Launch DocumentOpener::launchFor(const QString &fileName, const QString &paramText) const
{
    const QStringList params = QProcess::splitCommand(paramText);
    if (isSpreadsheet(fileName)) {
        QStringList command = QProcess::splitCommand(m_spreadsheet);
        // An empty configured command falls back to xdg-open, which then gets the split parameters
        // as its arguments.
        if (command.isEmpty())
            command = {QStringLiteral("xdg-open")};
        const QString program = command.takeFirst();
        return {program, command + params};
    }
    const QFileInfo file(fileName);
    // A document (not a program) opens with the desktop's opener, as the shell's "open" does.
    if (file.isFile() && !file.isExecutable() && fileName.contains(QLatin1Char('/')))
        return {QStringLiteral("xdg-open"), {file.absoluteFilePath()}};
    // A bare name, a program, or a file given without a folder is started itself with the split
    // parameters.
    return {fileName, params};
}

// Why a program cannot start, in the shell's codes.
int DocumentOpener::startFailure(const QString &program)
{
    const QFileInfo direct(program);
    // A name with a slash is a path and is checked on disk; a bare name is looked up on the PATH.
    if (program.contains(QLatin1Char('/'))) {
        if (!direct.exists())
            return direct.dir().exists() ? FileNotFound : PathNotFound;
        // -1 means nothing stops the start; a folder or a file without the execute bit gives
        // AccessDenied.
        return direct.isFile() && direct.isExecutable() ? -1 : AccessDenied;
    }
    return QStandardPaths::findExecutable(program).isEmpty() ? FileNotFound : -1;
}

int DocumentOpener::start(const Launch &launch, const QString &dir) const
{
    // The working folder is checked first, so a missing folder is reported even when the program
    // is missing too.
    if (!dir.isEmpty() && !QFileInfo(dir).isDir())
        return PathNotFound;
    const int failure = startFailure(launch.program);
    if (failure >= 0)
        return failure;
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    if (!process.startDetached())
        return OutOfResources; // the program was there and runnable: the system refused
    return Started;
}

int DocumentOpener::ShellOpenFile(const QString &AFileName, const QString &AParams,
                                  const QString &ADefaultDir) const
{
    const int code = start(launchFor(AFileName, parameterText(AFileName, AParams)), ADefaultDir);
    const QString message = messageFor(code);
    // Only codes without a message are returned, and Started is one of them.
    if (!message.isEmpty())
        throw DocumentOpenError(code, message);
    return code;
}
