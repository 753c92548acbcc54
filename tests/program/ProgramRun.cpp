/*
 * Runs a program as a child process in an environment of its own and collects its exit code,
 * standard output and standard error, and lists the files a run leaves under a folder. runProgram
 * creates the home's work folder itself, so callers only supply an empty directory, then compare
 * filesUnder before and after.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>

ProgramRun runProgram(const QString &home, const QString &program, const QStringList &args, bool offscreen)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing every display variable makes a program that needs a screen fail the same way on any
    // machine.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QLatin1String(name));
    if (offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QDir dir(home);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    // setWorkingDirectory needs an existing folder, so it is made before the start.
    dir.mkpath(QStringLiteral("work"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.filePath(QStringLiteral("work")));
    p.start(program, args);
    // 300000 ms is five minutes; a killed program ends with a crash status, which the return turns
    // into -1.
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QStringList filesUnder(const QString &root)
{
    QStringList out;
    // Only files are listed, so the work folder runProgram creates never shows up as a change.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}
