// Randomized check of the workbook engine: seeded random edits on the program's templates and
// four test templates, run on the engine and on the check's own SheetModel at once. Each edit
// must be refused or done by both alike; each saved workbook is read back whole by xlrd and
// ssconvert (random_check.py: every cell, merge and comment, ssconvert silent) and reopened by
// the engine.
//   random_xls [--cases N] [--seconds S] [--seed N] [--case I] [--keep DIR]
// Without --seed a fresh seed is drawn; it is printed either way. A failure prints its case
// number, template and edits; --seed N --case I runs that one case again.
#include "EditCheck.h"
#include "EditGenerator.h"
#include "ReaderBatch.h"
#include "xls/XlsError.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <cstdio>
#include <random>

namespace
{

struct Template {
    QString path;
    QJsonObject dump; // what the readers read in it: the model's start
};

struct Case {
    int index = 0;
    QString templatePath;
    std::vector<Edit> edits;
};

struct Options {
    quint64 seed = std::random_device{}();
    int cases = 40;
    double seconds = 0;
    int only = -1;
    QString keep;
};

struct Tally {
    long cases = 0, edits = 0, refused = 0, saved = 0, failures = 0;
};

constexpr int BatchSize = 25;

Options parse(const QStringList &args)
{
    Options o;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args[i], &value = args[i + 1];
        if (key == QLatin1String("--seed"))
            o.seed = value.toULongLong();
        else if (key == QLatin1String("--cases"))
            o.cases = value.toInt();
        else if (key == QLatin1String("--seconds"))
            o.seconds = value.toDouble();
        else if (key == QLatin1String("--case"))
            o.only = value.toInt();
        else if (key == QLatin1String("--keep"))
            o.keep = value;
        else
            qFatal("unknown option %s", qPrintable(key));
    }
    return o;
}

std::vector<Template> loadTemplates()
{
    std::vector<Template> out;
    for (const char *name :
         {RONDAS_TEMPLATE_DIR "/RondasPnts.xls", RONDAS_TEMPLATE_DIR "/RondasValidacao.xls",
          RONDAS_TEMPLATE_DIR "/RondasGraficos01.xls", RONDAS_XLS_TEST_DIR "/golden/templates/lo-fixture.xls",
          RONDAS_XLS_TEST_DIR "/golden/templates/gnm-fixture.xls",
          RONDAS_XLS_TEST_DIR "/golden/templates/gnm-plain.xls",
          RONDAS_XLS_TEST_DIR "/golden/templates/gnm-merges.xls"}) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(RONDAS_XLS_TEST_DIR "/random_check.py"),
                                                     QStringLiteral("dump"), QString::fromUtf8(name)});
        p.waitForFinished(-1);
        const QJsonObject dump = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        if (dump.isEmpty())
            qFatal("cannot read template %s: %s", name, p.readAllStandardError().constData());
        out.push_back({QString::fromUtf8(name), dump});
    }
    return out;
}

void report(const Case &c, quint64 seed, const QStringList &problems)
{
    std::printf("FAIL case %d (replay: --seed %llu --case %d), template %s\n", c.index,
                static_cast<unsigned long long>(seed), c.index, qPrintable(c.templatePath));
    for (const QString &p : problems)
        std::printf("  %s\n", qPrintable(p.left(600)));
    for (const Edit &e : c.edits)
        std::printf("    %s\n", qPrintable(e.describe()));
    std::fflush(stdout);
}

// The workbook reopened by the engine holds the model's texts and saves again.
QString reopen(const QByteArray &bytes, const SheetModel &model)
{
    xls::Workbook again;
    again.openBytes(bytes, QStringLiteral("saved.xls"));
    const auto cells = model.textCells();
    for (size_t i = 0; i < cells.size(); i += 1 + cells.size() / 300) {
        const auto [row, col] = cells[i];
        if (again.text(row, col) != model.text(row, col))
            return QStringLiteral("reopened, the cell at row %1, column %2 reads otherwise")
                .arg(row)
                .arg(col);
    }
    (void)again.toBytes();
    return {};
}

// Runs the case's edits on engine and model, then saves: a difference ends the case.
QString runCase(Case &c, const Template &t, std::mt19937_64 &rng, ReaderBatch &batch, Tally &tally)
{
    xls::Workbook w;
    w.open(t.path);
    SheetModel model(t.dump);
    EditGenerator generator(rng);
    EditCheck check(w, model);
    const int edits = 3 + int(rng() % 23);
    for (int i = 0; i < edits; ++i) {
        c.edits.push_back(generator.next(model));
        ++tally.edits;
        const QString difference = check.run(c.edits.back());
        if (!difference.isEmpty())
            return difference;
    }
    tally.refused += check.refused();
    const QString refusal = model.saveRefusal();
    QByteArray bytes;
    try {
        bytes = w.toBytes();
    } catch (const xls::XlsError &e) {
        return refusal.isEmpty() || !e.message().contains(refusal)
                   ? QStringLiteral("save refused: ") + e.message()
                   : QString();
    }
    if (!refusal.isEmpty())
        return QStringLiteral("saved, the model refuses (%1)").arg(refusal);
    ++tally.saved;
    batch.add(QStringLiteral("case-%1").arg(c.index, 6, 10, QLatin1Char('0')), bytes, model.expectations());
    return reopen(bytes, model);
}

void checkBatch(ReaderBatch &batch, std::map<QString, Case> &waiting, quint64 seed, Tally &tally)
{
    for (const auto &[name, problems] : batch.check()) {
        ++tally.failures;
        report(waiting.at(name), seed, problems);
    }
    waiting.clear();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options o = parse(app.arguments());
    const std::vector<Template> templates = loadTemplates();
    std::printf("random_xls: seed %llu\n", static_cast<unsigned long long>(o.seed));
    std::fflush(stdout);
    ReaderBatch batch(o.keep);
    std::map<QString, Case> waiting;
    Tally tally;
    QElapsedTimer clock;
    clock.start();
    for (int i = o.only >= 0 ? o.only : 0; i < (o.only >= 0 ? o.only + 1 : o.cases); ++i) {
        if (o.seconds > 0 && clock.elapsed() > qint64(o.seconds * 1000))
            break;
        std::seed_seq seq{quint32(o.seed), quint32(o.seed >> 32), quint32(i)};
        std::mt19937_64 rng(seq);
        const Template &t = templates[rng() % templates.size()];
        Case c{i, t.path, {}};
        ++tally.cases;
        const int before = batch.size();
        QString difference;
        try {
            difference = runCase(c, t, rng, batch, tally);
        } catch (const std::exception &e) {
            difference = QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what());
        }
        if (!difference.isEmpty()) {
            ++tally.failures;
            report(c, o.seed, {difference});
        }
        if (batch.size() > before)
            waiting[QStringLiteral("case-%1").arg(i, 6, 10, QLatin1Char('0'))] = c;
        if (batch.size() >= BatchSize)
            checkBatch(batch, waiting, o.seed, tally);
        if (tally.cases % 500 == 0)
            std::printf("random_xls: %ld cases, %ld failures so far, %.0f s\n", tally.cases, tally.failures,
                        clock.elapsed() / 1000.0);
        std::fflush(stdout);
    }
    checkBatch(batch, waiting, o.seed, tally);
    std::printf(
        "random_xls: seed %llu: %ld cases, %ld edits (%ld refused as the model said), %ld workbooks saved, "
        "read back by xlrd and ssconvert and reopened; %ld failures; %.1f s\n",
        static_cast<unsigned long long>(o.seed), tally.cases, tally.edits, tally.refused, tally.saved,
        tally.failures, clock.elapsed() / 1000.0);
    return tally.failures == 0 ? 0 : 1;
}
