/*
 * Gathers saved workbooks and their expectations in one folder, then has random_check.py check
 * them in one run. add writes name.xls and name.json and remembers the name. check passes every
 * remembered name to the script, groups its output lines by workbook, then empties the batch,
 * deleting the files unless a keep folder was given.
 */
#include "ReaderBatch.h"
#include <QDir>
#include <QFile>
#include <QProcess>

ReaderBatch::ReaderBatch(const QString &keepIn)
    : m_dir(keepIn.isEmpty() ? m_tmp.path() : keepIn), m_keep(!keepIn.isEmpty())
{
    QDir().mkpath(m_dir);
}

static bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void ReaderBatch::add(const QString &name, const QByteArray &workbook, const QByteArray &expectJson)
{
    const QString base = QDir(m_dir).filePath(name);
    if (!writeFile(base + QStringLiteral(".xls"), workbook) ||
        !writeFile(base + QStringLiteral(".json"), expectJson))
        qFatal("cannot write %s", qPrintable(base));
    m_names << name;
}

std::map<QString, QStringList> ReaderBatch::check()
{
    std::map<QString, QStringList> found;
    if (m_names.isEmpty())
        return found;
    QProcess p;
    // Debian's python3 sees the python3-xlrd package; another python3 first on PATH may not.
    p.start(
        QStringLiteral("/usr/bin/python3"),
        QStringList{QStringLiteral(RONDAS_XLS_TEST_DIR "/random_check.py"), QStringLiteral("check"), m_dir} +
            m_names);
    p.waitForFinished(-1);
    // Each line is split at its first ": ". For example, "case-000003: A1 differs" files "A1
    // differs" under "case-000003".
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        found[line.left(colon)] << line.mid(colon + 2);
    }
    // A crash, or a failing exit that printed no line, is charged to the first workbook so that it
    // still shows up as a failure.
    if (p.exitStatus() != QProcess::NormalExit || (p.exitCode() != 0 && found.empty()))
        found[m_names.front()] << QStringLiteral("the readers' check failed: ") +
                                      QString::fromUtf8(p.readAllStandardError());
    if (!m_keep)
        for (const QString &name : std::as_const(m_names))
            for (const char *ext : {".xls", ".json"})
                QFile::remove(QDir(m_dir).filePath(name + QLatin1String(ext)));
    m_names.clear();
    return found;
}
