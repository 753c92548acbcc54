// What the program sends to SQL Server, checked without a server: text columns widened so that
// UTF-8 fits, half-open periods whose bounds SQL Server's DATETIME keeps, LIKE patterns escaped,
// the instance in the connection string, and the covering indexes of the DDL.
#include "core/db/OdbcDialect.h"
#include "core/db/Connection.h"
#include "core/db/LikePattern.h"
#include "core/db/PostgresDialect.h"
#include "core/db/Schema.h"
#include "core/db/SchemaBuilder.h"
#include "core/db/SelectExpander.h"
#include "core/db/SqliteDialect.h"
#include "core/monitor/HistorySql.h"
#include "core/reports/AnalysisCounter.h"
#include "core/util/DayBounds.h"

#include <QTest>

class OdbcDialectTest : public QObject
{
    Q_OBJECT

    // SQL Server's DATETIME keeps 1/300 s: the millisecond rounded to the nearest 0, 3 or 7
    // ending (…8 and …9 go up to the next ten; .999 to the next second).
    static QDateTime storedAsDatetime(const QDateTime &t)
    {
        const qint64 ticks = qRound64(t.time().msec() * 0.3); // three hundredths of a second
        return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()))
            .addMSecs(qRound64(ticks / 0.3));
    }

private slots:
    void textColumnsWidened_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("sent");
        QTest::newRow("explicit list")
            << "Select IdRegRdEst, Avisos, EmailDeAviso from RondasEstado Where X = 1"
            << "Select IdRegRdEst, CAST(Avisos AS NVARCHAR(90)) AS Avisos, "
               "CAST(EmailDeAviso AS NVARCHAR(450)) AS EmailDeAviso from RondasEstado "
               "Where X = 1";
        QTest::newRow("qualified and renamed, over lines")
            << "Select TOP 1 RondasPonto.DescLocal AS DescLocal_1,\nNomeId\nfrom RondaNome, RondasPonto"
            << "Select TOP 1 CAST(RondasPonto.DescLocal AS NVARCHAR(90)) AS DescLocal_1,\nCAST(NomeId AS "
               "NVARCHAR(90)) AS NomeId\nfrom RondaNome, RondasPonto";
        QTest::newRow("expressions, counts and unknown columns as they are")
            << "Select CAST(DataPontoLido AS date) As Dia, Count(*) As Total, Outra From RondasHistorial"
            << "Select CAST(DataPontoLido AS date) As Dia, Count(*) As Total, Outra From RondasHistorial";
        QTest::newRow("a subquery's list is not the statement's")
            << "Select (Select NomeId from RondaNome) As N, Obs from RondasHistorial"
            << "Select (Select NomeId from RondaNome) As N, CAST(Obs AS NVARCHAR(180)) AS Obs from "
               "RondasHistorial";
        QTest::newRow("star") << "Select * from RondaNome"
                              << "Select * from RondaNome";
        QTest::newRow("not a select") << "UPDATE RondaNome SET NomeId = :PAR_NomeId"
                                      << "UPDATE RondaNome SET NomeId = :PAR_NomeId";
    }
    void textColumnsWidened()
    {
        QFETCH(QString, sql);
        QFETCH(QString, sent);
        QCOMPARE(OdbcDialect().translate(sql), sent);
        // The other backends read text whole.
        QVERIFY(!SqliteDialect().translate(sql).contains(QLatin1String("NVARCHAR")));
        QVERIFY(!PostgresDialect().translate(sql).contains(QLatin1String("NVARCHAR")));
    }

    // Every text column of every table, as a list's "Select *" reads it, fits its UTF-8 form.
    void everyExpandedTextColumnWidened()
    {
        for (const SchemaTable &t : Schema::tables()) {
            const QString sent = OdbcDialect().translate(
                SelectExpander::expand(QStringLiteral("Select * from %1 Where 1 = 1").arg(t.name)).sql);
            for (const SchemaColumn &c : t.columns)
                if (c.type == ColumnType::Text)
                    QVERIFY2(sent.contains(QStringLiteral("CAST(%1.%2 AS NVARCHAR(%3)) AS %2")
                                               .arg(t.name, c.name)
                                               .arg(3 * c.width)),
                             qPrintable(sent));
        }
    }

    void likePatternsEscaped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("odbc");
        QTest::addColumn<QString>("postgres");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("bracket") << "Portão [2]"
                                 << "%PORTÃO [[]2]%"
                                 << "%PORTÃO [2]%"
                                 << "%PORTÃO [2]%";
        QTest::newRow("one bracket: starts with") << "["
                                                  << "[[]%"
                                                  << "[%"
                                                  << "[%";
        QTest::newRow("backslash") << "a\\b"
                                   << "%A\\B%"
                                   << "%A\\\\B%"
                                   << "%A\\B%";
        QTest::newRow("wildcards stay") << "a%_"
                                        << "%A%_%"
                                        << "%A%_%"
                                        << "%A%_%";
    }
    void likePatternsEscaped()
    {
        QFETCH(QString, typed);
        const QVariant pattern = LikePattern::search(typed);
        QTEST(OdbcDialect().toDatabase(pattern).toString(), "odbc");
        QTEST(PostgresDialect().toDatabase(pattern).toString(), "postgres");
        QTEST(SqliteDialect().toDatabase(pattern).toString(), "sqlite");
    }

    void connectionString_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("server");
        QTest::newRow("explicit port wins") << 49351 << "SQLEXPRESS"
                                            << "SERVER=rondas-bd;PORT=49351;";
        QTest::newRow("instance by name") << 0 << "SQLEXPRESS"
                                          << "SERVER=rondas-bd\\SQLEXPRESS;DATABASE";
        QTest::newRow("neither: the default port") << 0 << ""
                                                   << "SERVER=rondas-bd;DATABASE";
        QTest::newRow("braced when it must") << 0 << "A;B"
                                             << "SERVER={rondas-bd\\A;B};DATABASE";
    }
    void connectionString()
    {
        QFETCH(int, port);
        QFETCH(QString, instance);
        QFETCH(QString, server);
        ConnectionParams p;
        p.server = QStringLiteral("rondas-bd");
        p.port = port;
        p.instance = instance;
        p.timeoutSeconds = 17;
        const QString text = OdbcDialect::connectionString(p);
        QVERIFY2(text.contains(server), qPrintable(text));
        // The statement timeout travels with the connection: FreeTDS applies it to every statement.
        QVERIFY2(text.endsWith(QLatin1String(";Timeout=17")), qPrintable(text));
    }

    // Every period is bound half-open on a whole second, and the day's end it stands for stays
    // the day's last millisecond.
    void periodsHalfOpen()
    {
        HistoryFilter f;
        f.start = DayBounds::start(QDate(2026, 12, 10));
        f.end = DayBounds::end(QDate(2026, 12, 10));
        const HistorySql::Statement s = HistorySql::build(f);
        QVERIFY(s.lines.first().contains(
            QLatin1String("DataPontoLido >= :PAR_INI AND DataPontoLido < :PAR_FIM")));
        QCOMPARE(s.params.value(QStringLiteral("PAR_FIM")).toDateTime(),
                 QDateTime(QDate(2026, 12, 11), QTime(0, 0)));
        f.end = QDateTime(QDate(2026, 12, 10), QTime(20, 0));
        QCOMPARE(HistorySql::build(f).params.value(QStringLiteral("PAR_FIM")).toDateTime(),
                 QDateTime(QDate(2026, 12, 10), QTime(20, 0, 1)));

        Connection odbc; // not opened: its dialect is SQL Server's
        AnalysisCounter counter(odbc, 1, StateTable());
        for (const QString &sql : {counter.daySql(true), counter.daySql(false), counter.stateSql()}) {
            QVERIFY2(sql.contains(QLatin1String("DataPontoLido < :PAR_DT_FIM")), qPrintable(sql));
            QVERIFY2(!sql.contains(QLatin1String("<=")), qPrintable(sql));
        }
    }

    // Readings and bounds as a DATETIME column stores them: every reading is counted on the day
    // its stored value falls on, and on that day only; a bound at the day's last millisecond
    // would have become the next midnight and counted a reading twice.
    void noBoundMovesOnDatetime_data()
    {
        QTest::addColumn<QTime>("read");
        QTest::addColumn<int>("storedDay"); // 0 the day, 1 the next
        QTest::newRow("midnight") << QTime(0, 0) << 0;
        QTest::newRow(".001") << QTime(0, 0, 0, 1) << 0;
        QTest::newRow("noon .005") << QTime(12, 0, 0, 5) << 0;
        QTest::newRow(".994") << QTime(23, 59, 59, 994) << 0;
        QTest::newRow(".995 rounds to .997") << QTime(23, 59, 59, 995) << 0;
        QTest::newRow(".997") << QTime(23, 59, 59, 997) << 0;
        QTest::newRow(".998 rounds to .997") << QTime(23, 59, 59, 998) << 0;
        QTest::newRow(".999 rounds up to midnight") << QTime(23, 59, 59, 999) << 1;
    }
    void noBoundMovesOnDatetime()
    {
        QFETCH(QTime, read);
        QFETCH(int, storedDay);
        const QDate day(2026, 12, 31);
        const QDateTime stored = storedAsDatetime(QDateTime(day, read));
        QCOMPARE(stored.date(), day.addDays(storedDay));
        int countedOn = 0, closedCounts = 0;
        for (const QDate d : {day.addDays(-1), day, day.addDays(1)}) {
            const QDateTime from = storedAsDatetime(DayBounds::start(d));
            const QDateTime before = storedAsDatetime(DayBounds::after(DayBounds::end(d)));
            QCOMPARE(from, DayBounds::start(d)); // the bounds are kept as they are
            QCOMPARE(before, DayBounds::start(d.addDays(1)));
            if (stored >= from && stored < before)
                countedOn += d == stored.date() ? 1 : 100;
            if (stored >= from && stored <= storedAsDatetime(DayBounds::end(d)))
                ++closedCounts;
        }
        QCOMPARE(countedOn, 1);
        if (stored.time() == QTime(0, 0))
            QCOMPARE(closedCounts, 2); // the closed day that the half-open one replaces
    }

    // The readings are read through covering indexes, the photos kept out of the rows; only SQL
    // Server's DDL says so.
    void ddlCoversTheHeavyReads()
    {
        const QStringList odbc = SchemaBuilder::statements(OdbcDialect());
        QVERIFY(
            odbc.contains(QStringLiteral("CREATE INDEX IxHistInstData ON RondasHistorial (ApIdInstalacao, "
                                         "DataPontoLido) INCLUDE (TipoRonda, IdRondaPonto, ApRondaNome, "
                                         "CodigoErro, Obs, Email)")));
        QVERIFY(odbc.contains(QStringLiteral("CREATE INDEX IxHistInstRondaPontoData ON RondasHistorial "
                                             "(ApIdInstalacao, ApRondaNome, IdRondaPonto, DataPontoLido) "
                                             "INCLUDE (CodigoErro)")));
        QVERIFY(odbc.contains(
            QStringLiteral("EXEC sp_tableoption 'RondasHistorial', 'large value types out of row', 1")));
        const QStringList both =
            SchemaBuilder::statements(SqliteDialect()) + SchemaBuilder::statements(PostgresDialect());
        for (const QString &statement : both)
            QVERIFY2(!statement.contains(QLatin1String("INCLUDE")) &&
                         !statement.contains(QLatin1String("EXEC")),
                     qPrintable(statement));
    }
};

QTEST_GUILESS_MAIN(OdbcDialectTest)
#include "OdbcDialectTest.moc"
