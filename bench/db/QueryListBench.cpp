// Lists readings with photos through Query and the grid model, beside the same SELECT run raw
// through QSqlQuery. Each variant runs in a child process so that its peak memory is its own.
//
//   rondas-bench-query-list [--db file] [--rows 100000] [--photo-kb 50]
#include "ChildRun.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ParamBinder.h"
#include "core/db/Query.h"
#include "core/db/SchemaBuilder.h"
#include "core/util/DayBounds.h"
#include "ui/common/GridColumn.h"
#include "ui/common/QueryGridModel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <cstdio>

namespace
{

// One installation's readings within a period, joined to their points and ordered by time. The raw
// and Query variants both use this text.
const char *historySql =
    "Select * from RondasHistorial, RondasPonto Where (RondasHistorial.ApIdInstalacao = :PAR_ID_INST) "
    "AND (DataPontoLido >= :PAR_INI AND DataPontoLido < :PAR_FIM) AND RondasPonto.IdReRdPnt = IdRondaPonto "
    "Order By DataPontoLido asc";

using ChildRun::peakKb;

// Writes one point and then the given number of readings, each with a photo of photoKb KB, one
// reading every 10 seconds from 2026-01-01. 100000 rows thus span 1000000 seconds. The point
// insert runs outside the transaction, and the readings run inside one.
void createDatabase(const QString &path, int rows, int photoKb)
{
    std::fprintf(stderr, "creating %s: %d readings with %d KB photos...\n", qPrintable(path), rows, photoKb);
    Connection c;
    c.setParams(ConnectionParams::sqliteFile(path));
    c.open();
    SchemaBuilder::create(c);
    QSqlDatabase db = c.database();
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "INSERT INTO RondasPonto (ApIdInstalacao, Activo, DescLocal) VALUES (1, 1, 'Portão Norte')"));
    db.transaction();
    q.prepare(QStringLiteral(
        "INSERT INTO RondasHistorial (ApIdInstalacao, TipoRonda, IdRondaPonto, ApRondaNome, "
        "DataPontoLido, CodigoErro, FotoCtrl, Obs, Email) VALUES (1, 0, 1, 1, ?, 0, ?, 'obs', 0)"));
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    // The photo is all 'x' except its first byte, which is set from the row number so that
    // consecutive rows hold different photos.
    QByteArray photo(photoKb * 1024, 'x');
    for (int i = 0; i < rows; ++i) {
        photo[0] = char(i);
        // The time is bound as text in this format through a raw positional statement, not through
        // the dialect.
        q.addBindValue(start.addSecs(i * 10).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
        q.addBindValue(photo);
        q.exec();
    }
    db.commit();
}

// A period from 2000 to the end of 2099 takes in every reading the generated database holds.
QVariantMap period()
{
    return {{QStringLiteral("PAR_ID_INST"), 1},
            {QStringLiteral("PAR_INI"), QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
            {QStringLiteral("PAR_FIM"), DayBounds::after(DayBounds::end(QDate(2099, 12, 31)))}};
}

// The naive list: every column of every row, photos included.
int runRaw(const QString &path, bool forwardOnly)
{
    // The default SQLite connection, opened directly on the file without Connection, because the
    // raw variant is meant to carry none of its cost.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    db.open();
    QElapsedTimer t;
    // The timer starts before the query is built, so it covers the prepare, the exec and every row
    // read.
    t.start();
    QSqlQuery q(db);
    q.setForwardOnly(forwardOnly);
    q.prepare(QLatin1String(historySql));
    ParamBinder::bind(q, *Dialect::forDriver(QStringLiteral("QSQLITE")), period());
    q.exec();
    qint64 rows = 0, bytes = 0;
    while (q.next()) {
        // Every value is converted to bytes and sized, so the photo blobs are fully read. The byte
        // total is not printed.
        for (int i = 0; i < q.record().count(); ++i)
            bytes += q.value(i).toByteArray().size();
        ++rows;
    }
    if (!forwardOnly) // a scrollable list keeps what it read; go back to the top as a grid would
        q.first();
    // Prints elapsed ms, peak KB and rows as three words. The parent keeps only output that has
    // exactly three.
    std::printf("%lld %lld %lld\n", t.elapsed(), peakKb(), rows);
    return 0;
}

// Needs a QApplication because the grid model is attached to a QTableView. The timer covers
// building the query, the open, and the reads that follow.
int runQuery(const QString &path, int argc, char **argv)
{
    QApplication app(argc, argv);
    Connection c;
    c.setParams(ConnectionParams::sqliteFile(path));
    c.open();
    QElapsedTimer t;
    t.start();
    Query q(&c);
    q.sql() << QLatin1String(historySql);
    const QVariantMap values = period();
    for (auto it = values.begin(); it != values.end(); ++it)
        q.setParam(it.key(), it.value());
    // The calculated field is declared before the open, and the callback sets it to "OK" on each
    // row.
    q.addCalculatedField(QStringLiteral("AuxProblema"));
    q.setCalcFields([](Query &row) { row.setValue(QStringLiteral("AuxProblema"), QStringLiteral("OK")); });
    QueryGridModel model(&q);
    model.setColumns({{QStringLiteral("DataPontoLido"), QStringLiteral("data / hora"), Qt::AlignLeft,
                       QStringLiteral("dd.MM.yyyy hh:mm:ss")},
                      {QStringLiteral("DescLocal"), QStringLiteral("ponto de ronda lido")},
                      {QStringLiteral("AuxProblema"), QStringLiteral("problema")},
                      {QStringLiteral("ApRondaNome"), QStringLiteral("id. rota")}});
    QTableView view;
    model.attach(&view);
    q.open();
    qint64 chars = 0;
    // Asks the model for the display text of every cell of every row, not only the visible ones,
    // since the view is never shown.
    for (int r = 0; r < model.rowCount(); ++r)
        for (int col = 0; col < model.columnCount(); ++col)
            chars += model.displayText(r, col).size();
    for (int i = 0; i < 100 && !q.eof(); ++i) { // the photo of each row the user steps onto
        chars += q.value(QStringLiteral("FotoCtrl")).toByteArray().size();
        q.next();
    }
    // Prints elapsed ms, peak KB and the query's record count, in the three words the parent
    // expects.
    std::printf("%lld %lld %d\n", t.elapsed(), peakKb(), q.recordCount());
    return 0;
}

// Runs this program again with --mode and --db, and returns the words the child printed.
QList<QByteArray> child(const QString &mode, const QString &db)
{
    return ChildRun::words({QStringLiteral("--mode"), mode, QStringLiteral("--db"), db});
}

} // namespace

int main(int argc, char **argv)
{
    // The arguments are parsed with parse() before any application object exists. This lets the
    // query child create its own QApplication, and an unknown option does not exit the process the
    // way process() would.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.addOptions(
        {{QStringLiteral("db"), QStringLiteral("SQLite file"), QStringLiteral("file"),
          QDir::temp().filePath(QStringLiteral("rondas-bench-list.sqlite"))},
         {QStringLiteral("rows"), QStringLiteral("readings"), QStringLiteral("n"), QStringLiteral("100000")},
         {QStringLiteral("photo-kb"), QStringLiteral("photo size"), QStringLiteral("kb"),
          QStringLiteral("50")},
         {QStringLiteral("mode"), QStringLiteral("internal"), QStringLiteral("mode")}});
    parser.parse(args);
    const QString db = parser.value(QStringLiteral("db"));
    const QString mode = parser.value(QStringLiteral("mode"));
    if (mode == QLatin1String("query"))
        return runQuery(db, argc, argv);
    // "raw-forward" reads forward only; "raw-scroll", or any other mode starting with raw, reads
    // scrollable.
    if (mode.startsWith(QLatin1String("raw")))
        return runRaw(db, mode == QLatin1String("raw-forward"));

    QCoreApplication app(argc, argv);
    // The database is created only when the file is absent. An existing file is reused even when
    // --rows or --photo-kb differ from what made it.
    if (!QFile::exists(db))
        createDatabase(db, parser.value(QStringLiteral("rows")).toInt(),
                       parser.value(QStringLiteral("photo-kb")).toInt());
    std::printf("%-34s %10s %12s %8s\n", "variant", "time (ms)", "peak RSS MB", "rows");
    const QList<QPair<QString, const char *>> variants{
        {QStringLiteral("raw-forward"), "raw QSqlQuery, forward only"},
        {QStringLiteral("raw-scroll"), "raw QSqlQuery, scrollable"},
        {QStringLiteral("query"), "Query + grid model (+100 photos)"}};
    // Each variant runs in its own child process. A reply without exactly three words is skipped,
    // and peak KB is shown in MB, so 204800 prints 200.0.
    for (const auto &[m, label] : variants) {
        const QList<QByteArray> r = child(m, db);
        if (r.size() == 3)
            std::printf("%-34s %10s %12.1f %8s\n", label, r[0].constData(), r[1].toDouble() / 1024.0,
                        r[2].constData());
    }
    return 0;
}
