/*
 * Checks DateDiff, which takes a period code and two date-times and returns a signed count,
 * against worked cases, and checks that bad codes raise EInvalidPeriod. The row names tie each
 * code to its unit: 1 seconds, 2 minutes, 3 hours, 4 days, 5 weeks, 6 months, 7 years. Rows show
 * that the count follows changes in the unit's own field rather than elapsed time, except for
 * weeks, which divide a day count and truncate towards zero.
 */
#include "core/util/DateDiff.h"
#include "core/util/EInvalidPeriod.h"

#include <QTest>

namespace
{
// Builds a local date-time with omitted time parts set to zero, so dt(2014, 3, 8) is midnight.
QDateTime dt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}
} // namespace

class DateDiffTest : public QObject
{
    Q_OBJECT

private slots:
    void periodos_data()
    {
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QDateTime>("inicio");
        QTest::addColumn<QDateTime>("fim");
        QTest::addColumn<int>("esperado");

        // 10:00:00.999 to 10:00:01.000 is 1 ms apart yet counts 1, because only the seconds fields
        // are compared.
        QTest::newRow("seconds: milliseconds ignored")
            << 1 << dt(2014, 3, 7, 10, 0, 0, 999) << dt(2014, 3, 7, 10, 0, 1, 0) << 1;
        QTest::newRow("seconds: over midnight")
            << 1 << dt(2014, 3, 7, 23, 59, 59) << dt(2014, 3, 8, 0, 0, 1) << 2;
        QTest::newRow("seconds: a day and a second")
            << 1 << dt(2014, 3, 7, 10, 0, 0) << dt(2014, 3, 8, 10, 0, 1) << 86401;
        QTest::newRow("minutes: over midnight") << 2 << dt(2014, 3, 7, 23, 50) << dt(2014, 3, 8, 0, 10) << 20;
        QTest::newRow("minutes: the minute changes")
            << 2 << dt(2014, 3, 7, 10, 0, 59) << dt(2014, 3, 7, 10, 1, 0) << 1;
        QTest::newRow("minutes: seconds not rounded")
            << 2 << dt(2014, 3, 7, 10, 0, 0) << dt(2014, 3, 7, 10, 0, 59) << 0;
        // Swapping the ends negates the result, giving -20 instead of 20.
        QTest::newRow("minutes: end before start")
            << 2 << dt(2014, 3, 8, 0, 10) << dt(2014, 3, 7, 23, 50) << -20;
        QTest::newRow("hours: the hour changes") << 3 << dt(2014, 3, 7, 23, 59) << dt(2014, 3, 8, 0, 0) << 1;
        // One second before midnight to midnight counts a whole day, because days compare dates
        // and not elapsed 24-hour spans.
        QTest::newRow("days: calendar days, not 24 hours")
            << 4 << dt(2014, 3, 7, 23, 59, 59) << dt(2014, 3, 8) << 1;
        QTest::newRow("days: over a leap day") << 4 << dt(2016, 2, 28) << dt(2016, 3, 1) << 2;
        QTest::newRow("days: before 30 Dec 1899") << 4 << dt(1899, 12, 29, 12) << dt(1899, 12, 30) << 1;
        // Weeks divide the day count by 7 towards zero: 13 days give 1 forwards and -1 backwards,
        // and 1 Mar 23:00 to 15 Mar counts 14 calendar days, so 2.
        QTest::newRow("weeks: 13 days") << 5 << dt(2014, 3, 1) << dt(2014, 3, 14) << 1;
        QTest::newRow("weeks: 13 days back, towards zero") << 5 << dt(2014, 3, 14) << dt(2014, 3, 1) << -1;
        QTest::newRow("weeks: 14 days") << 5 << dt(2014, 3, 1, 23) << dt(2014, 3, 15) << 2;
        QTest::newRow("months: 31 Jan to 1 Feb") << 6 << dt(2014, 1, 31) << dt(2014, 2, 1) << 1;
        // Months count across the year's end: November 2014 to February 2015 is 3, whatever the
        // days.
        QTest::newRow("months: over the year's end") << 6 << dt(2014, 11, 30) << dt(2015, 2, 1) << 3;
        QTest::newRow("years: 31 Dec to 1 Jan") << 7 << dt(2014, 12, 31, 23, 59) << dt(2015, 1, 1) << 1;
        QTest::newRow("years: same year") << 7 << dt(2014, 1, 1) << dt(2014, 12, 31) << 0;
    }

    void periodos()
    {
        QFETCH(int, periodo);
        QFETCH(QDateTime, inicio);
        QFETCH(QDateTime, fim);
        QFETCH(int, esperado);
        // The int column is narrowed to quint16, the type DateDiff takes.
        QCOMPARE(DateDiff(quint16(periodo), inicio, fim), esperado);
    }

    void periodoInvalido_data()
    {
        QTest::addColumn<int>("periodo");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
        QTest::newRow("65535") << 65535;
    }

    void periodoInvalido()
    {
        QFETCH(int, periodo);
        QString erro;
        try {
            // Codes 0, 8 and the quint16 maximum must throw; if nothing is thrown, erro stays
            // empty and the comparison fails.
            DateDiff(quint16(periodo), dt(2014, 3, 7), dt(2014, 3, 8));
        } catch (const EInvalidPeriod &e) {
            erro = e.message();
        }
        QCOMPARE(erro, QStringLiteral("Invalid Period Assigned To DateDiff"));
    }
};

QTEST_APPLESS_MAIN(DateDiffTest)
#include "DateDiffTest.moc"
