// Date-times written from their wall-clock numbers must read exactly as QDateTime writes the same
// fields, whichever way a format is written: digit by digit, or through QDateTime.
#include "core/db/WallClock.h"

#include <QTest>
#include <QTimeZone>

class WallClockTest : public QObject
{
    Q_OBJECT

private slots:
    void formatsAsQDateTimeDoes_data()
    {
        QTest::addColumn<QString>("format");
        // The formats cover two-digit years, single-letter fields, day and month names, AM/PM,
        // quoted literal text, an odd "yyy" run, a lone "z" and the empty format.
        for (const char *format : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yy hh:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                                   "hh:mm", "dd/MM", "yyyyMMdd", "d.M.yy h:m:s", "ddd dd MMM yyyy",
                                   "hh:mm AP", "yyyy-MM-ddThh:mm", "'dia' dd", "yyy", "z", ""})
            QTest::newRow(format) << QString::fromLatin1(format);
    }
    void formatsAsQDateTimeDoes()
    {
        QFETCH(QString, format);
        const QList<QDateTime> moments{
            QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
            QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)),
            QDateTime(QDate(2000, 2, 29), QTime(12, 5, 7, 30)),
            QDateTime(QDate(1999, 1, 9), QTime(9, 0, 0, 5)),
            QDateTime(QDate(905, 7, 4), QTime(1, 2, 3, 4)),
        };
        for (const QDateTime &m : moments) {
            // The expected text is built from the same date and time fields in UTC, so local
            // time-zone or daylight-saving shifts cannot change the expected string.
            const QDateTime fields(m.date(), m.time(), QTimeZone::utc());
            QCOMPARE(WallClock::format(WallClock::fromDateTime(m), format), fields.toString(format));
        }
        // The null wall clock gives an empty string for every format, including the empty one.
        QCOMPARE(WallClock::format(WallClock::Null, format), QString());
    }
};

QTEST_GUILESS_MAIN(WallClockTest)
#include "WallClockTest.moc"
