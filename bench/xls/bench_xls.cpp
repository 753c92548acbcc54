// Filling the readings template with N rows (one copy of the model row and three text cells
// per row, as the export does) and saving, beside gnumeric's ssconvert turning a CSV of the
// same N rows into .xls. Each run is a child process measured by wait4: wall time and peak
// memory (max RSS). Usage: bench_xls [N ...]   (default 10000 30000 65000)
#include "xls/Workbook.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace
{

QString rowText(int i, int col)
{
    switch (col) {
    case 0:
        return QStringLiteral("%1.12.2026 %2:%3:%4")
            .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
            .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
            .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(i % 60, 2, 10, QLatin1Char('0'));
    case 1:
        return QStringLiteral("Ponto de ronda %1").arg(i % 400);
    default:
        return i % 7 ? QStringLiteral("OK") : QStringLiteral("Porta aberta %1").arg(i);
    }
}

int fill(int rows, const QString &out)
{
    QElapsedTimer t;
    t.start();
    xls::Workbook w;
    w.open(QStringLiteral(RONDAS_TEMPLATE_DIR "/RondasPnts.xls"));
    w.setText(1, 1, QStringLiteral("Instalação de ensaio"));
    w.setText(3, 1, QStringLiteral("13.12.2026"));
    for (int i = 0; i < rows; ++i) {
        w.insertCopies(6, 6, 7 + i, 1);
        for (int c = 0; c < 3; ++c)
            w.setText(7 + i, c + 1, rowText(i, c));
    }
    w.deleteRows(6, 1);
    const qint64 filled = t.elapsed();
    w.saveAs(out);
    std::printf("    engine: fill %lld ms, save %lld ms\n", filled, t.elapsed() - filled);
    return 0;
}

void writeCsv(int rows, const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("\"Data e hora\",\"Ponto de ronda\",\"Problema\"\n");
    for (int i = 0; i < rows; ++i)
        f.write(QStringLiteral("\"%1\",\"%2\",\"%3\"\n")
                    .arg(rowText(i, 0), rowText(i, 1), rowText(i, 2))
                    .toUtf8());
}

struct Measure {
    double seconds = 0;
    double peakMb = 0;
    bool ok = false;
};

Measure run(const QStringList &args)
{
    std::vector<QByteArray> bytes;
    for (const QString &a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    Measure m;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return m;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    m.seconds = t.nsecsElapsed() / 1e9;
    m.peakMb = usage.ru_maxrss / 1024.0;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--fill"))
        return fill(args[2].toInt(), args[3]);

    QList<int> sizes{10000, 30000, 65000};
    if (args.size() > 1) {
        sizes.clear();
        for (int i = 1; i < args.size(); ++i)
            sizes << args[i].toInt();
    }
    QTemporaryDir tmp;
    std::printf("%8s | %22s | %22s | %s\n", "rows", "engine (s, peak MB)", "ssconvert (s, peak MB)",
                "sizes (engine, ssconvert)");
    std::fflush(stdout);
    for (int rows : sizes) {
        const QString ours = tmp.filePath(QStringLiteral("ours%1.xls").arg(rows));
        const QString csv = tmp.filePath(QStringLiteral("in%1.csv").arg(rows));
        const QString theirs = tmp.filePath(QStringLiteral("theirs%1.xls").arg(rows));
        writeCsv(rows, csv);
        const Measure a =
            run({app.applicationFilePath(), QStringLiteral("--fill"), QString::number(rows), ours});
        const Measure b = run({QStringLiteral("ssconvert"), csv, theirs});
        std::printf("%8d | %9.3f %s %9.1f | %9.3f %s %9.1f | %lld, %lld bytes\n", rows, a.seconds,
                    a.ok ? " " : "!", a.peakMb, b.seconds, b.ok ? " " : "!", b.peakMb, QFile(ours).size(),
                    QFile(theirs).size());
        std::fflush(stdout);
    }
    return 0;
}
