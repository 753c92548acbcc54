// The query layer, run on every backend with the same source.
#include "core/db/Query.h"
#include "TestBackends.h"
#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"

#include <QSignalSpy>
#include <QTest>

// Each slot runs once for every backend row that initTestCase_data adds, and each starts from
// emptied tables through openFresh, so no test depends on rows another one left behind.
class QueryTest : public QObject
{
    Q_OBJECT

private:
    // Reads the current global backend row, opens a connection with its parameters and deletes
    // every row of the four tables the tests write to. Queries and statements get the raw pointer
    // through c.get(), so in each test the connection is declared first and destroyed last.
    std::unique_ptr<Connection> openFresh()
    {
        // QFETCH_GLOBAL only works inside a test slot, so openFresh must be called from a slot and
        // not from initTestCase.
        QFETCH_GLOBAL(TestBackend, backend);
        auto c = std::make_unique<Connection>();
        c->setParams(backend.params);
        c->open();
        for (const char *table : {"RondasHistorial", "RondasPonto", "UtilizGrp", "Utilizadores"}) {
            Statement s(c.get());
            s.sql() << QStringLiteral("Delete from %1").arg(QLatin1String(table));
            s.execute();
        }
        return c;
    }

    // The TOP 1 select gives the query its table and columns; the appended row is what post
    // writes. The key read back after post is the new row's IdReRdPnt, which
    // keysAreReadBackAfterInsert relies on.
    int addPoint(Connection *c, int inst, const QString &desc, int activo = 1)
    {
        Query q(c);
        q.sql() << QStringLiteral("Select TOP 1 * from RondasPonto");
        q.open();
        q.append();
        q.setValue(QStringLiteral("ApIdInstalacao"), inst);
        q.setValue(QStringLiteral("Activo"), activo);
        q.setValue(QStringLiteral("DescLocal"), desc);
        q.post();
        return q.value(QStringLiteral("IdReRdPnt")).toInt();
    }

    // Obs is always "obs <point>", so a reading for point 2 can later be found by "obs 2".
    // FotoCtrl is set only when a photo is given, so the default leaves it unset and it reads back
    // empty.
    int addReading(Connection *c, int inst, int point, const QDateTime &when, int code = 0,
                   const QByteArray &photo = {})
    {
        Query q(c);
        q.sql() << QStringLiteral("Select TOP 1 * from RondasHistorial");
        q.open();
        q.append();
        q.setValue(QStringLiteral("ApIdInstalacao"), inst);
        q.setValue(QStringLiteral("IdRondaPonto"), point);
        q.setValue(QStringLiteral("ApRondaNome"), 0);
        q.setValue(QStringLiteral("DataPontoLido"), when);
        q.setValue(QStringLiteral("CodigoErro"), code);
        q.setValue(QStringLiteral("Obs"), QStringLiteral("obs %1").arg(point));
        q.setValue(QStringLiteral("Email"), 0);
        if (!photo.isNull())
            q.setValue(QStringLiteral("FotoCtrl"), photo);
        q.post();
        return q.value(QStringLiteral("IdRegRdHist")).toInt();
    }

    // Both table names appear in the from list, RondasHistorial first; sql() takes the statement
    // as lines, so the Order By can be added separately. Rows come back earliest reading first.
    static void openReadingsWithPoints(Query &q)
    {
        q.sql()
            << QStringLiteral(
                   "Select * from RondasHistorial, RondasPonto Where RondasPonto.IdReRdPnt = IdRondaPonto")
            << QStringLiteral("Order By DataPontoLido");
        q.open();
    }

    // Parses ISO text with milliseconds and no offset, so the result is in local time, the spec
    // valuesComeBackAsRead expects back from the query.
    static QDateTime at(const char *text)
    {
        return QDateTime::fromString(QLatin1String(text), Qt::ISODateWithMs);
    }

private slots:
    // Adds one global data row per backend; every slot below repeats for each of them.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("query")); }

    // Three points of installation 7 and one of 8: the parameter keeps the three, and Order By
    // DescLocal walks them as Alfa, Bravo, Charlie.
    void navigationAndParameters()
    {
        auto c = openFresh();
        for (const char *d : {"Bravo", "Alfa", "Charlie"})
            addPoint(c.get(), 7, QLatin1String(d));
        addPoint(c.get(), 8, QStringLiteral("Outra"));

        Query q(c.get());
        q.sql() << QStringLiteral("Select * from RondasPonto Where ApIdInstalacao = :PAR_ID_INST")
                << QStringLiteral("Order By DescLocal");
        q.setParam(QStringLiteral("PAR_ID_INST"), 7);
        q.open();
        QCOMPARE(q.recordCount(), 3);
        QVERIFY(q.bof());
        QVERIFY(!q.eof());
        QStringList walked;
        // next on the last row sets eof without moving, so the loop reads exactly three values and
        // ends with recNo at 2.
        while (!q.eof()) {
            walked << q.value(QStringLiteral("DescLocal")).toString();
            q.next();
        }
        QCOMPARE(walked, QStringList({"Alfa", "Bravo", "Charlie"}));
        QCOMPARE(q.recNo(), 2); // next on the last row leaves the cursor there
        q.prior();
        QCOMPARE(q.value(QStringLiteral("DescLocal")).toString(), QStringLiteral("Bravo"));
        // prior on the first row sets bof and keeps the cursor on row 0, mirroring next on the
        // last row.
        q.first();
        q.prior();
        QVERIFY(q.bof());
        QCOMPARE(q.recNo(), 0);
        // last alone sets eof here, while the current row still reads Charlie.
        q.last();
        QVERIFY(q.eof());
        QCOMPARE(q.value(QStringLiteral("DescLocal")).toString(), QStringLiteral("Charlie"));
        // locate moves the cursor to the matching row, so recNo goes from 2 back to 0.
        QVERIFY(q.locate(QStringLiteral("DescLocal"), QStringLiteral("Alfa")));
        QCOMPARE(q.recNo(), 0);

        // A new parameter value takes effect on refresh. With 99 no row matches: eof and bof are
        // both true, a known column reads null, and only an unknown name throws, so the column
        // names are known even without rows.
        q.setParam(QStringLiteral("PAR_ID_INST"), 99);
        q.refresh();
        QVERIFY(q.isEmpty());
        QVERIFY(q.eof() && q.bof());
        QVERIFY(q.value(QStringLiteral("DescLocal")).isNull());
        QVERIFY_THROWS_EXCEPTION(DbError, q.value(QStringLiteral("NoSuchColumn")));
    }

    // Both tables have ApIdInstalacao: the first keeps its name (5, from the reading) and the
    // second is read as ApIdInstalacao_1 (7, from the point).
    void joinNamesAndPostGoesToFirstTable()
    {
        auto c = openFresh();
        const int point = addPoint(c.get(), 7, QStringLiteral("Portão"));
        addReading(c.get(), 5, point, at("2026-03-01T10:00:00.000"));

        Query q(c.get());
        q.sql() << QStringLiteral(
            "Select * from RondasHistorial, RondasPonto Where RondasPonto.IdReRdPnt = IdRondaPonto");
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.value(QStringLiteral("ApIdInstalacao")).toInt(), 5);
        QCOMPARE(q.value(QStringLiteral("ApIdInstalacao_1")).toInt(), 7);
        QCOMPARE(q.value(QStringLiteral("DescLocal")).toString(), QStringLiteral("Portão"));

        // post writes only to RondasHistorial, the first table of the from list, so Obs is saved
        // while the DescLocal change never reaches RondasPonto, as the second query shows.
        q.edit();
        q.setValue(QStringLiteral("Obs"), QStringLiteral("alterada"));
        q.setValue(QStringLiteral("DescLocal"), QStringLiteral("não deve ser gravada"));
        q.post();
        QCOMPARE(q.value(QStringLiteral("Obs")).toString(), QStringLiteral("alterada"));

        Query check(c.get());
        check.sql() << QStringLiteral(
            "Select * from RondasHistorial, RondasPonto Where RondasPonto.IdReRdPnt = IdRondaPonto");
        check.open();
        QCOMPARE(check.value(QStringLiteral("Obs")).toString(), QStringLiteral("alterada"));
        QCOMPARE(check.value(QStringLiteral("DescLocal")).toString(), QStringLiteral("Portão"));

        // After the delete RondasPonto still has its one row, and reopening the join returns
        // nothing.
        check.remove(); // deletes the reading, never the point
        Query points(c.get());
        points.sql() << QStringLiteral("Select * from RondasPonto");
        points.open();
        QCOMPARE(points.recordCount(), 1);
        check.open();
        QVERIFY(check.isEmpty());
    }

    // Each post reads back the key the database gave, and a later insert gets a larger one.
    void keysAreReadBackAfterInsert()
    {
        auto c = openFresh();
        const int first = addPoint(c.get(), 7, QStringLiteral("A"));
        const int second = addPoint(c.get(), 7, QStringLiteral("B"));
        QVERIFY(first > 0);
        QVERIFY(second > first);
        Query q(c.get());
        q.sql() << QStringLiteral("Select * from RondasPonto Where IdReRdPnt = :PAR_ID");
        q.setParam(QStringLiteral("PAR_ID"), second);
        q.open();
        QCOMPARE(q.value(QStringLiteral("DescLocal")).toString(), QStringLiteral("B"));
    }

    // UtilizGrp rows are told apart by their values: the two links differ only in ApUtiliz, and
    // the edit on user 2 must leave user 1's Estado at 1.
    void linkRowsWithoutKeyAreChangedByTheirValues()
    {
        auto c = openFresh();
        Query q(c.get());
        q.sql() << QStringLiteral("Select TOP 1 * from UtilizGrp");
        q.open();
        for (int user : {1, 2}) {
            q.append();
            q.setValue(QStringLiteral("ApUtiliz"), user);
            q.setValue(QStringLiteral("ApGrp"), 3);
            q.setValue(QStringLiteral("Estado"), 1);
            q.post();
        }
        Query links(c.get());
        links.sql() << QStringLiteral("Select * from UtilizGrp Where ApUtiliz = :PAR_U");
        links.setParam(QStringLiteral("PAR_U"), 2);
        links.open();
        links.edit();
        links.setValue(QStringLiteral("Estado"), 2);
        links.post();
        // A new parameter followed by open reruns the statement for user 1.
        links.setParam(QStringLiteral("PAR_U"), 1);
        links.open();
        QCOMPARE(links.value(QStringLiteral("Estado")).toInt(), 1); // the other link is untouched
        links.remove();
        // sql() adds lines to the existing text, so it is cleared before a different statement is
        // written.
        links.sql().clear();
        links.sql() << QStringLiteral("Select * from UtilizGrp");
        links.open();
        QCOMPARE(links.recordCount(), 1);
        QCOMPARE(links.value(QStringLiteral("Estado")).toInt(), 2);
    }

    // The parameter is uppercased by Qt and compared with the database's UPPER, so both must
    // uppercase accented letters alike. For example, "%ção%" becomes "%ÇÃO%" and matches "INSPEÇÃO
    // ELÉTRICA" and "INSPEÇÃO GERAL", giving 2. The quote in "%'%" travels as a parameter value,
    // matches nothing and breaks nothing.
    void unicodeSearchFindsAccentedText()
    {
        auto c = openFresh();
        for (const char *d : {"Inspeção elétrica", "Portão Sul", "INSPEÇÃO GERAL", "Átrio"})
            addPoint(c.get(), 7, QString::fromUtf8(d));
        const QList<QPair<QString, int>> cases{{QStringLiteral("%ção%"), 2},
                                               {QStringLiteral("á%"), 1},
                                               {QStringLiteral("%portão%"), 1},
                                               {QStringLiteral("%'%"), 0}};
        for (const auto &[text, expected] : cases) {
            Query q(c.get());
            q.sql() << QStringLiteral(
                "Select * from RondasPonto Where UPPER(DescLocal) LIKE :PAR_EdProcNomeId");
            q.setParam(QStringLiteral("PAR_EdProcNomeId"), text.toUpper());
            q.open();
            QVERIFY2(q.recordCount() == expected, qPrintable(text));
        }
    }

    // The readings sit on either side of midnight, at 23:59:59.500 and at 00:00:00.000. A closed
    // period ending at .999 counts only the first, one ending at .099 counts neither, one from
    // .501 counts neither, and a period of exactly .500 to .500 counts the first.
    void periodBoundsAreExactToTheMillisecond()
    {
        auto c = openFresh();
        const int point = addPoint(c.get(), 7, QStringLiteral("P"));
        addReading(c.get(), 7, point, at("2026-03-01T23:59:59.500"));
        addReading(c.get(), 7, point, at("2026-03-02T00:00:00.000"));
        struct Case {
            const char *from, *to;
            int expected;
        };
        const Case cases[] = {{"2026-03-01T00:00:00.000", "2026-03-01T23:59:59.999", 1},
                              {"2026-03-01T00:00:00.000", "2026-03-01T23:59:59.099", 0},
                              {"2026-03-01T23:59:59.500", "2026-03-01T23:59:59.500", 1},
                              {"2026-03-02T00:00:00.000", "2026-03-02T23:59:59.999", 1},
                              {"2026-03-01T23:59:59.501", "2026-03-01T23:59:59.999", 0}};
        for (const Case &k : cases) {
            Query q(c.get());
            q.sql() << QStringLiteral("Select * from RondasHistorial Where DataPontoLido >= :PAR_INI AND "
                                      "DataPontoLido <= :PAR_FIM");
            q.setParam(QStringLiteral("PAR_INI"), at(k.from));
            q.setParam(QStringLiteral("PAR_FIM"), at(k.to));
            q.open();
            QVERIFY2(q.recordCount() == k.expected, k.to);
        }
        // Both stored values read back to the millisecond, the earlier one first.
        Query all(c.get());
        all.sql() << QStringLiteral("Select * from RondasHistorial Order By DataPontoLido");
        all.open();
        QCOMPARE(all.value(QStringLiteral("DataPontoLido")).toDateTime(), at("2026-03-01T23:59:59.500"));
        all.next();
        QCOMPARE(all.value(QStringLiteral("DataPontoLido")).toDateTime(), at("2026-03-02T00:00:00.000"));
    }

    void calculatedColumnsAndDetachedRowMove()
    {
        auto c = openFresh();
        const int point = addPoint(c.get(), 7, QStringLiteral("P"));
        addReading(c.get(), 7, point, at("2026-03-01T10:00:00.000"), 0);
        addReading(c.get(), 7, point, at("2026-03-01T11:00:00.000"), 3);
        Query q(c.get());
        q.sql() << QStringLiteral("Select * from RondasHistorial Order By DataPontoLido");
        q.addCalculatedField(QStringLiteral("AuxProblema"));
        // The function runs on a row and fills AuxProblema from its CodigoErro: code 0 gives "OK",
        // code 3 gives "código 3". valueAt(1) gets the second row's value without moving the
        // cursor.
        q.setCalcFields([](Query &row) {
            const int code = row.value(QStringLiteral("CodigoErro")).toInt();
            row.setValue(QStringLiteral("AuxProblema"),
                         code == 0 ? QStringLiteral("OK") : QStringLiteral("código %1").arg(code));
        });
        QSignalSpy moves(&q, &Query::afterScroll);
        q.open();
        QCOMPARE(q.value(QStringLiteral("AuxProblema")).toString(), QStringLiteral("OK"));
        QCOMPARE(q.valueAt(1, QStringLiteral("AuxProblema")).toString(), QStringLiteral("código 3"));
        // Cleared after open so that only the moves below are counted; one next gives one
        // afterScroll.
        moves.clear();
        q.next();
        QCOMPARE(moves.count(), 1);
        // While detached, first and last emit nothing, and the count stays at 1 until the signal
        // is attached again.
        q.setAfterScrollAttached(false);
        q.first();
        q.last();
        QCOMPARE(moves.count(), 1);
        q.setAfterScrollAttached(true);
        q.first();
        QCOMPARE(moves.count(), 2);
    }

    // A long list computes only the rows that are read; each from its own stored values, whatever
    // row is current or being edited, and without moving the cursor.
    void calculatedColumnsAreFilledWhenRead()
    {
        auto c = openFresh();
        const int point = addPoint(c.get(), 7, QStringLiteral("P"));
        for (int code : {0, 3, 5, 8})
            addReading(c.get(), 7, point, at("2026-03-01T10:00:00.000").addSecs(code), code);
        Query q(c.get());
        q.sql() << QStringLiteral("Select * from RondasHistorial Order By DataPontoLido");
        q.addCalculatedField(QStringLiteral("AuxProblema"));
        QList<int> calls; // the row each call stood on
        q.setCalcFields([&calls](Query &row) {
            calls << row.recNo();
            row.setValue(QStringLiteral("AuxProblema"),
                         QStringLiteral("código %1").arg(row.value(QStringLiteral("CodigoErro")).toInt()));
        });
        // Opening computes no row; the calc function runs only when a calculated value is read.
        q.open();
        QVERIFY(calls.isEmpty());
        QSignalSpy moves(&q, &Query::afterScroll);
        // Reading row 2 twice, through valueAt and textAt, calls the function once, for row 2
        // only: the computed value is kept for that row. The cursor stays on row 0 and no
        // afterScroll is emitted.
        QCOMPARE(q.valueAt(2, QStringLiteral("AuxProblema")).toString(), QStringLiteral("código 5"));
        QCOMPARE(q.textAt(2, q.fieldIndex(QStringLiteral("AuxProblema")), QString()),
                 QStringLiteral("código 5"));
        QCOMPARE(calls, QList<int>{2});
        QCOMPARE(q.recNo(), 0);
        QCOMPARE(moves.count(), 0);

        // While row 0 is being edited, another row's value is still computed from its stored
        // CodigoErro (3), and neither the edit state nor the cursor changes.
        q.edit();
        q.setValue(QStringLiteral("CodigoErro"), 9);
        QCOMPARE(q.valueAt(1, QStringLiteral("AuxProblema")).toString(), QStringLiteral("código 3"));
        QCOMPARE(q.value(QStringLiteral("CodigoErro")).toInt(), 9);
        QCOMPARE(q.state(), Query::State::Edit);
        QCOMPARE(q.recNo(), 0);
        // After post the current row is computed again from its new code, 9.
        q.post();
        QCOMPARE(q.value(QStringLiteral("AuxProblema")).toString(), QStringLiteral("código 9"));

        // A value set on a row never shown is not overwritten when the row is shown.
        q.last();
        // The value is set on the last row, code 8, outside an edit; the later locate finds it at
        // row 3, so showing the row did not overwrite it.
        q.setValue(QStringLiteral("AuxProblema"), QStringLiteral("trocado"));
        QCOMPARE(q.value(QStringLiteral("AuxProblema")).toString(), QStringLiteral("trocado"));
        q.moveTo(1);
        QVERIFY(q.locate(QStringLiteral("AuxProblema"), QStringLiteral("trocado")));
        QCOMPARE(q.recNo(), 3);

        // Rows appended and removed keep each row with its own values.
        q.moveTo(1);
        // Removing row 1 (code 3) moves codes 5 and 8 up to rows 1 and 2, each with its own
        // values: row 1 now reads "código 5".
        q.remove();
        QCOMPARE(q.valueAt(1, QStringLiteral("AuxProblema")).toString(), QStringLiteral("código 5"));
        // The appended row is computed from its own code, 4, on post, while row 2, the former row
        // 3, keeps "trocado".
        q.append();
        q.setValue(QStringLiteral("ApIdInstalacao"), 7);
        q.setValue(QStringLiteral("IdRondaPonto"), point);
        q.setValue(QStringLiteral("DataPontoLido"), at("2026-03-02T10:00:00.000"));
        q.setValue(QStringLiteral("CodigoErro"), 4);
        q.post();
        QCOMPARE(q.value(QStringLiteral("AuxProblema")).toString(), QStringLiteral("código 4"));
        QCOMPARE(q.valueAt(2, QStringLiteral("AuxProblema")).toString(), QStringLiteral("trocado"));
    }

    void photosAreReadForTheRowThatAsks()
    {
        auto c = openFresh();
        const int point = addPoint(c.get(), 7, QStringLiteral("P"));
        // A 40,000-byte photo with changing bytes, so that a truncated or reordered read fails the
        // comparison.
        QByteArray photo(40000, '\0');
        for (int i = 0; i < photo.size(); ++i)
            photo[i] = char(i * 7);
        addReading(c.get(), 7, point, at("2026-03-01T10:00:00.000"), 0, photo);
        addReading(c.get(), 7, point, at("2026-03-01T11:00:00.000"));
        Query q(c.get());
        openReadingsWithPoints(q);
        QCOMPARE(q.value(QStringLiteral("FotoCtrl")).toByteArray(), photo);
        // The second reading has no photo; valueAt(0) then reads the first row's photo while the
        // cursor stays on the second row.
        q.next();
        QVERIFY(q.value(QStringLiteral("FotoCtrl")).toByteArray().isEmpty());
        QCOMPARE(q.valueAt(0, QStringLiteral("FotoCtrl")).toByteArray().size(), photo.size());
    }

    // Rows are held by column in their own types: what a caller gets back must be what was read.
    void valuesComeBackAsRead()
    {
        auto c = openFresh();
        const int point = addPoint(c.get(), 7, QStringLiteral("Portão Sul"));
        addReading(c.get(), 7, point, at("2026-03-01T23:59:59.999"), 3);
        // The nulls are written directly, bypassing Query, so the reads below see them as the
        // database stores them.
        Statement nulls(c.get());
        nulls.sql() << QStringLiteral("Update RondasHistorial Set Obs = NULL, ApRondaNome = NULL");
        nulls.execute();
        Query q(c.get());
        openReadingsWithPoints(q);
        // Compared as QVariant, so the type must be an integer as well as the value 3.
        QCOMPARE(q.value(QStringLiteral("CodigoErro")), QVariant(3));
        QCOMPARE(q.value(QStringLiteral("DescLocal")).toString(), QStringLiteral("Portão Sul"));
        QCOMPARE(q.value(QStringLiteral("DataPontoLido")).toDateTime(), at("2026-03-01T23:59:59.999"));
        QCOMPARE(q.value(QStringLiteral("DataPontoLido")).toDateTime().timeSpec(), Qt::LocalTime);
        QVERIFY(q.value(QStringLiteral("Obs")).isNull());
        QVERIFY(q.value(QStringLiteral("ApRondaNome")).isNull());
        // textAt formats a date with the given pattern or, with none, as ISO text with
        // milliseconds. A null gives an empty string and an integer gives its digits.
        const int date = q.fieldIndex(QStringLiteral("DataPontoLido"));
        QCOMPARE(q.textAt(0, date, QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz")),
                 QStringLiteral("01.03.2026 23:59:59.999"));
        QCOMPARE(q.textAt(0, date, QString()), QStringLiteral("2026-03-01T23:59:59.999"));
        QCOMPARE(q.textAt(0, q.fieldIndex(QStringLiteral("ApRondaNome")), QString()), QString());
        QCOMPARE(q.textAt(0, q.fieldIndex(QStringLiteral("CodigoErro")), QString()), QStringLiteral("3"));

        // Columns computed by the statement, a count, a maximum and a literal, are read by their
        // aliases like table columns.
        Query expression(c.get());
        expression.sql() << QStringLiteral("Select Count(*) AS Lidas, Max(DataPontoLido) AS Ultima, "
                                           "'x' AS Letra from RondasHistorial");
        expression.open();
        QCOMPARE(expression.value(QStringLiteral("Lidas")).toInt(), 1);
        QCOMPARE(expression.value(QStringLiteral("Letra")).toString(), QStringLiteral("x"));
    }

    // An edited row is written back and kept; the value set on a calculated column too, whatever its type.
    void editedAndCalculatedValuesAreKept()
    {
        // AuxNumero holds an int, and the QVariant comparison checks that the type set is the type
        // read.
        auto c = openFresh();
        const int point = addPoint(c.get(), 7, QStringLiteral("A"));
        addReading(c.get(), 7, point, at("2026-03-01T10:00:00.000"));
        Query q(c.get());
        q.sql() << QStringLiteral("Select * from RondasHistorial");
        q.addCalculatedField(QStringLiteral("AuxNumero"));
        q.setCalcFields([](Query &row) { row.setValue(QStringLiteral("AuxNumero"), 41); });
        q.open();
        QCOMPARE(q.value(QStringLiteral("AuxNumero")), QVariant(41));
        q.edit();
        q.setValue(QStringLiteral("DataPontoLido"), at("2026-04-02T08:30:00.250"));
        q.setValue(QStringLiteral("Obs"), QStringLiteral("revista"));
        q.post();
        QCOMPARE(q.value(QStringLiteral("DataPontoLido")).toDateTime(), at("2026-04-02T08:30:00.250"));
        QCOMPARE(q.value(QStringLiteral("Obs")).toString(), QStringLiteral("revista"));
        // refresh reads the row again from the database, so the edited date and Obs are checked as
        // stored, to the millisecond, and not only as held in memory.
        q.refresh();
        QCOMPARE(q.value(QStringLiteral("DataPontoLido")).toDateTime(), at("2026-04-02T08:30:00.250"));
        QCOMPARE(q.value(QStringLiteral("Obs")).toString(), QStringLiteral("revista"));
    }

    // SQLite keeps what it is given, even a text in an integer column: the list shows it as it is.
    void oddValuesStayAsStored()
    {
        // Skipped on every backend but SQLite, because the inserted values fit only there.
        QFETCH_GLOBAL(TestBackend, backend);
        if (backend.name != QLatin1String("sqlite"))
            QSKIP("only SQLite stores a text or a 64-bit number in an integer column");
        auto c = openFresh();
        // 5000000000 does not fit in 32 bits and 'sim' is text in Activo; with Order By DescLocal
        // the rows are A, B and C.
        Statement odd(c.get());
        odd.sql() << QStringLiteral("Insert into RondasPonto (ApIdInstalacao, Activo, DescLocal) Values "
                                    "(5000000000, 1, 'A'), (7, 'sim', 'B'), (7, 1, 'C')");
        odd.execute();
        Query q(c.get());
        q.sql() << QStringLiteral("Select * from RondasPonto Order By DescLocal");
        q.open();
        QCOMPARE(q.valueAt(0, QStringLiteral("ApIdInstalacao")).toLongLong(), 5000000000LL);
        QCOMPARE(q.valueAt(1, QStringLiteral("Activo")), QVariant(QStringLiteral("sim")));
        QCOMPARE(q.valueAt(2, QStringLiteral("Activo")).toInt(), 1);
        // locate compares the text 'sim' with the text stored in row 1 and finds it there.
        QVERIFY(q.locate(QStringLiteral("Activo"), QStringLiteral("sim")));
        QCOMPARE(q.recNo(), 1);
    }

    // Rows after open: 0 is point 1 at 10:00 with code 0, 1 is point 2 at 11:00:00.001 ("obs 2"),
    // and 2 is point 3 at 12:00 with code 5.
    void locateFindsEachKindOfValue_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("row"); // -1: not found, no move
        QTest::newRow("text") << "Obs" << QVariant(QStringLiteral("obs 2")) << 1;
        QTest::newRow("integer") << "CodigoErro" << QVariant(5) << 2;
        // A 64-bit 5 still finds the integer stored in CodigoErro.
        QTest::newRow("64-bit integer") << "CodigoErro" << QVariant(qlonglong(5)) << 2;
        QTest::newRow("date-time") << "DataPontoLido" << QVariant(at("2026-03-01T11:00:00.001")) << 1;
        QTest::newRow("missing text") << "Obs" << QVariant(QStringLiteral("obs 9")) << -1;
        // 11:00:00.000 misses the reading at .001, so date-times are matched to the millisecond.
        QTest::newRow("missing date-time")
            << "DataPontoLido" << QVariant(at("2026-03-01T11:00:00.000")) << -1;
    }

    void locateFindsEachKindOfValue()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, row);
        auto c = openFresh();
        // The point numbers need no RondasPonto rows, because the query reads only
        // RondasHistorial.
        addReading(c.get(), 7, 1, at("2026-03-01T10:00:00.000"), 0);
        addReading(c.get(), 7, 2, at("2026-03-01T11:00:00.001"), 0);
        addReading(c.get(), 7, 3, at("2026-03-01T12:00:00.000"), 5);
        Query q(c.get());
        q.sql() << QStringLiteral("Select * from RondasHistorial Order By DataPontoLido");
        q.open();
        // The cursor starts on row 2, so a failed locate must leave recNo at 2.
        q.last();
        QCOMPARE(q.locate(field, value), row >= 0);
        QCOMPARE(q.recNo(), row >= 0 ? row : 2);
    }

    // Texts of each pattern: 0 every third the same, 1 all distinct, 2 distinct for 1,500 rows and
    // then those again.
    static QString patternText(int pattern, int i)
    {
        // Pattern 0 gives "igual" for i = 0, 3, 6…; pattern 2 repeats after 1,500, so i = 1500
        // gives "obs 0" again.
        if (pattern == 0)
            return i % 3 ? QStringLiteral("obs %1").arg(i) : QStringLiteral("igual");
        return QStringLiteral("obs %1").arg(pattern == 1 ? i : i % 1500);
    }

    void manyDistinctTextsReadBack_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("rows");
        QTest::newRow("every third the same") << 0 << 9000;
        QTest::newRow("all distinct") << 1 << 3000;
        QTest::newRow("distinct, then repeated") << 2 << 4000;
    }

    // A column stops looking for repeats past a few thousand distinct texts, or when its first
    // rows hold no repeat at all; every value still reads back, and is found.
    void manyDistinctTextsReadBack()
    {
        QFETCH(int, pattern);
        QFETCH(int, rows);
        auto c = openFresh();
        // All rows go in through one batch inside one transaction, with values in the order of the
        // column list.
        c->beginTransaction();
        BatchInsert readings(*c, QStringLiteral("RondasHistorial"),
                             {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdRondaPonto"),
                              QStringLiteral("DataPontoLido"), QStringLiteral("Obs")});
        const QDateTime start = at("2026-03-01T00:00:00.000");
        for (int i = 0; i < rows; ++i)
            readings.add({7, 1, start.addSecs(i), patternText(pattern, i)});
        c->commit();
        Query q(c.get());
        q.sql() << QStringLiteral("Select * from RondasHistorial Order By DataPontoLido");
        q.open();
        QCOMPARE(q.recordCount(), rows);
        // Positions past the row count are skipped: 6001 and 8999 are checked only for the
        // 9,000-row pattern.
        for (int i : {0, 1, 1023, 1024, 1025, 1499, 1500, 2999, 4095, 4097, 6001, 8999})
            if (i < rows)
                QCOMPARE(q.valueAt(i, QStringLiteral("Obs")).toString(), patternText(pattern, i));
        // locate returns the first match. With pattern 2 and 4,000 rows, row 3998 holds "obs 998",
        // first found at row 998, that is (4000 − 2) % 1500. With patterns 0 and 1 the text at
        // rows − 2 is unique: for pattern 0, 8998 % 3 is 1.
        const QString late = patternText(pattern, rows - 2);
        QVERIFY(q.locate(QStringLiteral("Obs"), late));
        QCOMPARE(q.valueAt(q.recNo(), QStringLiteral("Obs")).toString(), late);
        QCOMPARE(q.recNo(), pattern == 2 ? (rows - 2) % 1500 : rows - 2);
    }

    void rejectedStatementReachesErrorNotificationFirst()
    {
        auto c = openFresh();
        QStringList order;
        // The lambda records the notification into order, which lives until the end of the slot.
        QObject::connect(c.get(), &Connection::error, this,
                         [&order](const QString &) { order << QStringLiteral("notified"); });
        Query q(c.get());
        q.sql() << QStringLiteral("Select * from TabelaQueNaoExiste");
        try {
            q.open();
            QFAIL("the statement should fail");
        } catch (const DbError &e) {
            order << QStringLiteral("caught");
            QVERIFY(!e.message().isEmpty());
        }
        // The connection's error signal is emitted before DbError reaches the caller, so a handler
        // sees the message before the catch block runs.
        QCOMPARE(order, QStringList({"notified", "caught"}));
        QVERIFY(c->isOpen()); // a rejected statement leaves a sound connection open
    }
};

// No GUI application is created, and the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(QueryTest)
#include "QueryTest.moc"
