// Fuzz driver for the workbook reader: truncated, bit-flipped and record-mangled variants of
// real templates must end in an XlsError or a workbook that saves, never in a crash.
// Built with the normal compiler it runs for a few seconds under ctest (seed printed; pass
// "--seed N" to replay). With clang and -fsanitize=fuzzer, LLVMFuzzerTestOneInput is the target.
#include "xls/OleContainer.h"
#include "xls/Workbook.h"
#include "xls/XlsError.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <random>

namespace
{

// Opens, edits and saves in memory; only XlsError is an acceptable failure.
void exercise(const QByteArray &bytes)
{
    try {
        xls::Workbook w;
        w.openBytes(bytes, QStringLiteral("fuzz.xls"));
        w.setText(2, 2, QStringLiteral("texto"));
        w.insertCopies(1, 3, 2, 2);
        w.addComment(3, 1, QStringLiteral("nota"), QStringLiteral("fuzz"));
        w.deleteRows(1, 1);
        (void)w.toBytes();
    } catch (const xls::XlsError &) {
    }
}

QByteArray mangleRecords(QByteArray stream, std::mt19937 &rng)
{
    std::vector<qsizetype> starts;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        starts.push_back(at);
        at += 4 + (quint8(stream[at + 2]) | (quint8(stream[at + 3]) << 8));
    }
    if (starts.empty())
        return stream;
    const qsizetype at = starts[rng() % starts.size()];
    switch (rng() % 4) {
    case 0: // a wrong length
        stream[at + 2] = char(rng());
        break;
    case 1: // a payload cut short, its header adjusted
    {
        const int size = quint8(stream[at + 2]) | (quint8(stream[at + 3]) << 8);
        const int keep = size ? int(rng() % size) : 0;
        stream.remove(at + 4 + keep, size - keep);
        stream[at + 2] = char(keep & 0xFF);
        stream[at + 3] = char(keep >> 8);
        break;
    }
    case 2: // payload bytes changed
        for (int i = 0; i < 4; ++i) {
            const qsizetype p = at + 4 + qsizetype(rng() % 16);
            if (p < stream.size())
                stream[p] = char(rng());
        }
        break;
    default: // a record dropped
        stream.remove(at, 4 + (quint8(stream[at + 2]) | (quint8(stream[at + 3]) << 8)));
    }
    return stream;
}

QByteArray mutate(const QByteArray &seed, std::mt19937 &rng)
{
    switch (rng() % 3) {
    case 0:
        return seed.left(qsizetype(rng() % (seed.size() + 1)));
    case 1: {
        QByteArray b = seed;
        for (int i = 0, n = 1 + int(rng() % 8); i < n && !b.isEmpty(); ++i)
            b[qsizetype(rng() % b.size())] = char(rng());
        return b;
    }
    default:
        try {
            xls::OleContainer c = xls::OleContainer::fromBytes(seed, QStringLiteral("seed"));
            xls::OleEntry *book = c.stream("Workbook");
            for (int i = 0, n = 1 + int(rng() % 3); i < n; ++i)
                book->data = mangleRecords(book->data, rng);
            return c.toBytes();
        } catch (const xls::XlsError &) {
            return seed;
        }
    }
}

} // namespace

// The fuzzer's entry point, called by libFuzzer or by main below.
extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size)
{
    exercise(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}

#ifndef RONDAS_LIBFUZZER
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    double seconds = 3;
    long inputs = 0; // when set: this many inputs, however long they take
    unsigned seed = std::random_device{}();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--seconds"))
            seconds = args[i + 1].toDouble();
        if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
        if (args[i] == QLatin1String("--inputs"))
            inputs = args[i + 1].toLong();
    }
    std::vector<QByteArray> seeds;
    for (const QString &dir :
         {QStringLiteral(RONDAS_TEMPLATE_DIR), QStringLiteral(RONDAS_XLS_TEST_DIR "/golden/templates")})
        for (const QFileInfo &f : QDir(dir).entryInfoList({QStringLiteral("*.xls")})) {
            QFile file(f.filePath());
            if (file.open(QIODevice::ReadOnly))
                seeds.push_back(file.readAll());
        }
    std::printf("fuzz_xls: seed %u, %zu templates, %.1f s\n", seed, seeds.size(), seconds);
    std::fflush(stdout);
    std::mt19937 rng(seed);
    QElapsedTimer clock;
    clock.start();
    long runs = 0;
    while (inputs > 0 ? runs < inputs : clock.elapsed() < qint64(seconds * 1000)) {
        exercise(mutate(seeds[rng() % seeds.size()], rng));
        ++runs;
    }
    std::printf("fuzz_xls: %ld inputs, no crash\n", runs);
    return seeds.empty() ? 1 : 0;
}
#endif
