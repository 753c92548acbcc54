#pragma once
// What the benchmarks share: the peak memory of this process, and running one variant in a child
// process of the same program, so that each variant's peak memory is its own.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace ChildRun
{

// The process's peak resident memory in KB (VmHWM), -1 when unknown.
inline qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Runs this program again with the arguments, on the offscreen platform unless another is set,
// and returns the words it printed.
inline QList<QByteArray> words(const QStringList &arguments, QByteArray *errors = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), arguments);
    p.waitForFinished(-1);
    if (errors)
        *errors = p.readAllStandardError();
    return p.readAllStandardOutput().trimmed().split(' ');
}

} // namespace ChildRun
