// One program's first start of the embedded database, for tests that race several of them:
// prints "built <readings>" when this process created the file, "found" when it found it
// complete, or the refusal's message (exit 1).
#include "core/util/AppError.h"
#include "demo/EmbeddedDatabase.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // demo photos are painted
    if (argc != 2)
        return 2;
    try {
        DemoData::Summary summary;
        if (EmbeddedDatabase::ensure(QString::fromLocal8Bit(argv[1]), &summary))
            std::printf("built %lld\n", summary.readings);
        else
            std::printf("found\n");
    } catch (const AppError &e) {
        std::printf("%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
