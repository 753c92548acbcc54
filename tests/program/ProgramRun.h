#pragma once

#include <QString>
#include <QStringList>

// The programs run as a newcomer meets them: no display (or, for what is checked after the
// display, the offscreen platform), a home of their own (settings and data in it), started from a
// folder of their own.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun runProgram(const QString &home, const QString &program, const QStringList &args,
                      bool offscreen = false);

// Every file under `root`, relative to it, sorted.
QStringList filesUnder(const QString &root);
