// Scrolls a grid over a long readings list page by page (Page Down on an offscreen view, each page
// painted), beside the same view over a model that makes its texts from the row number alone: the
// view's own cost. Each variant runs in a child process so that its peak memory is its own.
//
//   rondas-bench-grid-scroll [rows [file]]      (500000 readings in a SQLite file made once)
#include "BenchReadings.h"
#include "ChildRun.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/SchemaBuilder.h"
#include "ui/common/GridColumn.h"
#include "ui/common/QueryGridModel.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>
#include <cstdio>

namespace
{

const char *listSql = "Select * from RondasHistorial, RondasPonto Where RondasPonto.IdReRdPnt = IdRondaPonto "
                      "Order By DataPontoLido asc";

void createDatabase(const QString &path, int rows)
{
    std::fprintf(stderr, "creating %s: %d readings...\n", qPrintable(path), rows);
    Connection c;
    c.setParams(ConnectionParams::sqliteFile(path));
    c.open();
    SchemaBuilder::create(c);
    c.beginTransaction();
    BenchReadings::addPoints(c, 60);
    BatchInsert readings = BenchReadings::readings(c);
    const QDateTime start(QDate(2016, 1, 1), QTime(0, 0));
    for (int i = 0; i < rows; ++i)
        readings.add({1, 1 + i % 60, 1 + i % 5, start.addSecs(qint64(i) * 600), i % 9 ? 0 : 3, QString(), 0});
    c.commit();
}

// The view's own cost: texts made from the row number, nothing held.
class PlainModel : public QAbstractTableModel
{
public:
    explicit PlainModel(int rows) : m_rows(rows) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("%1 · %2").arg(index.row()).arg(index.column());
    }

private:
    int m_rows;
};

// Page Down until the last row, painting every page; prints the total time, the slowest page, the
// peak memory and the pages.
void scroll(QTableView &view, qint64 startNs)
{
    view.resize(900, 600);
    view.show();
    view.setFocus();
    view.setCurrentIndex(view.model()->index(0, 0));
    view.repaint();
    QElapsedTimer t;
    t.start();
    qint64 slowest = 0, pages = 0;
    const int last = view.model()->rowCount() - 1;
    while (view.currentIndex().row() < last) {
        const qint64 before = t.nsecsElapsed();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &down);
        view.repaint();
        slowest = std::max(slowest, t.nsecsElapsed() - before);
        ++pages;
    }
    std::printf("%lld %lld %lld %lld %lld\n", startNs / 1000, t.nsecsElapsed() / 1000, slowest / 1000,
                ChildRun::peakKb(), pages);
}

int runGrid(const QString &path, int argc, char **argv)
{
    QApplication app(argc, argv);
    Connection c;
    c.setParams(ConnectionParams::sqliteFile(path));
    c.open();
    QElapsedTimer open;
    open.start();
    Query q(&c);
    q.sql() << QLatin1String(listSql);
    QueryGridModel model(&q);
    model.setColumns({{QStringLiteral("DataPontoLido"), QStringLiteral("data / hora"), Qt::AlignLeft,
                       QStringLiteral("dd.MM.yyyy hh:mm:ss")},
                      {QStringLiteral("DescLocal"), QStringLiteral("ponto de ronda lido")},
                      {QStringLiteral("CodigoErro"), QStringLiteral("problema")},
                      {QStringLiteral("ApRondaNome"), QStringLiteral("id. rota")}});
    QTableView view;
    model.attach(&view);
    q.open();
    scroll(view, open.nsecsElapsed());
    return 0;
}

int runPlain(int rows, int argc, char **argv)
{
    QApplication app(argc, argv);
    PlainModel model(rows);
    QTableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6); // as the grid's rows
    scroll(view, 0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--grid") && argc > 2)
        return runGrid(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (mode == QLatin1String("--plain") && argc > 2)
        return runPlain(QByteArray(argv[2]).toInt(), argc, argv);

    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 500000;
    const QString db = argc > 2
                           ? QString::fromLocal8Bit(argv[2])
                           : QDir::temp().filePath(QStringLiteral("rondas-bench-scroll-%1.sqlite").arg(rows));
    if (!QFile::exists(db))
        createDatabase(db, rows);
    std::printf("%-40s %10s %10s %16s %12s %8s\n", "variant", "open ms", "scroll ms", "slowest page ms",
                "peak RSS MB", "pages");
    const QList<QPair<QStringList, const char *>> variants{
        {{QStringLiteral("--plain"), QString::number(rows)}, "view over texts from the row number"},
        {{QStringLiteral("--grid"), db}, "Query + grid model"}};
    for (const auto &[args, label] : variants) {
        const QList<QByteArray> r = ChildRun::words(args);
        if (r.size() == 5)
            std::printf("%-40s %10.1f %10.1f %16.2f %12.1f %8s\n", label, r[0].toDouble() / 1000.0,
                        r[1].toDouble() / 1000.0, r[2].toDouble() / 1000.0, r[3].toDouble() / 1024.0,
                        r[4].constData());
    }
    return 0;
}
