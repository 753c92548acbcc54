// The grid over a query, in a real view on the offscreen platform.
#include "TestBackends.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/Statement.h"
#include "ui/common/GridColumn.h"
#include "ui/common/QueryGridModel.h"

#include <QTableView>
#include <QTest>

class GridModelTest : public QObject
{
    Q_OBJECT

private slots:
    void showsColumnsAndFollowsTheCursorBothWays()
    {
        Connection c;
        // A fresh SQLite database named "grid", with the program's tables.
        c.setParams(TestBackends::freshSqlite(QStringLiteral("grid")).params);
        c.open();
        for (int i = 0; i < 3; ++i) {
            Statement s(&c);
            s.sql() << QStringLiteral("INSERT INTO RondasHistorial (ApIdInstalacao, IdRondaPonto, "
                                      "ApRondaNome, DataPontoLido, CodigoErro, Email)")
                    << QStringLiteral("VALUES (1, 1, :PAR_R, :PAR_D, 0, 0)");
            // Round names 10, 11 and 12 on 1, 2 and 3 March, in the same order as the query's
            // sort.
            s.setParam(QStringLiteral("PAR_R"), 10 + i);
            // The 500 ms are not in the column's format, so the first row shows "01.03.2026
            // 08:05:09".
            s.setParam(QStringLiteral("PAR_D"), QDateTime(QDate(2026, 3, 1 + i), QTime(8, 5, 9, 500)));
            s.execute();
        }
        Query q(&c);
        q.sql() << QStringLiteral("Select * from RondasHistorial Order By DataPontoLido");
        QueryGridModel model(&q);
        model.setColumns({{QStringLiteral("DataPontoLido"), QStringLiteral("data / hora"), Qt::AlignLeft,
                           QStringLiteral("dd.MM.yyyy hh:mm:ss")},
                          {QStringLiteral("ApRondaNome"), QStringLiteral("id. rota"), Qt::AlignRight}});
        QTableView view;
        // The model is attached before the query opens, so the view follows the opening and sets
        // its current row to 0.
        model.attach(&view);
        view.show();
        q.open();

        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("id. rota"));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("01.03.2026 08:05:09"));
        // Row 2 is the third date, whose round name is 12, right-aligned as its column says.
        QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("12"));
        QCOMPARE(model.data(model.index(2, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
        QCOMPARE(view.currentIndex().row(), 0);

        // Moving the query moves the view, and selecting a view row moves the query: both
        // directions.
        q.last();
        QCOMPARE(view.currentIndex().row(), 2);
        view.selectRow(1);
        QCOMPARE(q.recNo(), 1);
        QCOMPARE(q.value(QStringLiteral("ApRondaNome")).toInt(), 11);

        // After removing the current record the view's current row must still match the query's
        // record number.
        q.remove();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(view.currentIndex().row(), q.recNo());
    }
};

QTEST_MAIN(GridModelTest)
#include "GridModelTest.moc"
