// The round configuration's rules that need no database: search patterns, blank texts, the time
// field and the route position.
#include "core/config/BlankText.h"
#include "core/config/FlagText.h"
#include "core/config/RoundTime.h"
#include "core/config/RoutePosition.h"
#include "core/db/LikePattern.h"

#include <QTest>

// Data-driven QTest cases on pure functions. Each *_data slot adds rows, and its partner slot
// fetches them and compares.
class ConfigRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void searchPattern_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pattern");
        // One typed character becomes a prefix pattern. Two or more become a pattern that matches
        // anywhere, upper-cased.
        QTest::newRow("one character starts") << "a"
                                              << "A%";
        QTest::newRow("two characters anywhere") << "ab"
                                                 << "%AB%";
        QTest::newRow("accents upper-cased") << "ção"
                                             << "%ÇÃO%";
        QTest::newRow("one accented character") << "é"
                                                << "É%";
        QTest::newRow("blanks kept") << " n "
                                     << "% N %";
        // % and _ are not escaped, so a typed "%" becomes "%%" and "a_c" keeps its underscore as a
        // one-character wildcard.
        QTest::newRow("percent stays a wildcard") << "%"
                                                  << "%%";
        QTest::newRow("underscore stays a wildcard") << "a_c"
                                                     << "%A_C%";
    }
    void searchPattern()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pattern);
        // The Portuguese (Portugal) locale is passed explicitly, so accented letters such as ç and
        // ã are upper-cased by that locale's rules.
        QCOMPARE(LikePattern::search(typed, QLocale(QLocale::Portuguese, QLocale::Portugal)).text(), pattern);
    }

    void blankText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("tabs and line ends") << "\t\r\n" << true;
        // Control characters and the no-break space count as blank along with ordinary spaces.
        // Text with blanks around it does not.
        QTest::newRow("control characters") << QStringLiteral("\x01 \x1f") << true;
        QTest::newRow("no-break space") << QStringLiteral("\u00a0") << true;
        QTest::newRow("text") << "a" << false;
        QTest::newRow("text between blanks") << "  porta  " << false;
    }
    void blankText()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(BlankText::isBlank(text), blank);
    }

    void flagText()
    {
        // Any nonzero value, negatives included, is on. Zero and a null QVariant are both off.
        QCOMPARE(FlagText::of(1), QStringLiteral("LIGADO"));
        QCOMPARE(FlagText::of(-3), QStringLiteral("LIGADO"));
        QCOMPARE(FlagText::of(0), QStringLiteral("DESLIGADO"));
        QCOMPARE(FlagText::of(QVariant()), QStringLiteral("DESLIGADO"));
    }

    void roundTimeKeys_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("passes");
        // Only ASCII digits and the control codes 8, 13 and 27 pass. Code 22, letters, minus and
        // blank are refused.
        QTest::newRow("digit 0") << QChar(u'0') << true;
        QTest::newRow("digit 9") << QChar(u'9') << true;
        QTest::newRow("backspace") << QChar(8) << true;
        QTest::newRow("enter") << QChar(13) << true;
        QTest::newRow("escape") << QChar(27) << true;
        QTest::newRow("letter") << QChar(u'a') << false;
        QTest::newRow("minus") << QChar(u'-') << false;
        QTest::newRow("blank") << QChar(u' ') << false;
        QTest::newRow("paste") << QChar(22) << false;
        // U+0663 is a Unicode digit, yet it is refused, so the rule is ASCII digits only.
        QTest::newRow("arabic digit") << QChar(0x0663) << false;
    }
    void roundTimeKeys()
    {
        QFETCH(QChar, key);
        QFETCH(bool, passes);
        QCOMPARE(RoundTime::keyPasses(key), passes);
    }

    void roundTimeMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        // Empty or partly non-numeric text gives 0 minutes rather than an error, and leading zeros
        // are ignored.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("number") << "45" << 45;
        QTest::newRow("largest") << "9999" << 9999;
        QTest::newRow("leading zeros") << "0012" << 12;
        QTest::newRow("not a number") << "1a" << 0;
    }
    void roundTimeMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(RoundTime::minutes(text), minutes);
    }

    void routePosition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("zero") << "0" << qint64(0) << true;
        // fromText gives 0 for empty text, a lone sign and non-numeric text, and all of these
        // count as in range.
        QTest::newRow("empty") << "" << qint64(0) << true;
        QTest::newRow("lone sign") << "-" << qint64(0) << true;
        QTest::newRow("not a number") << "x1" << qint64(0) << true;
        // The accepted range is the signed 16-bit one, -32768 through 32767. One step past either
        // end is out.
        QTest::newRow("lowest") << "-32768" << qint64(-32768) << true;
        QTest::newRow("highest") << "32767" << qint64(32767) << true;
        QTest::newRow("below") << "-32769" << qint64(-32769) << false;
        QTest::newRow("above") << "32768" << qint64(32768) << false;
        // Text beyond any 64-bit integer is clamped to the qint64 maximum, which is then out of
        // range.
        QTest::newRow("beyond any integer")
            << "99999999999999999999" << std::numeric_limits<qint64>::max() << false;
    }
    void routePosition()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QFETCH(bool, inRange);
        QCOMPARE(RoutePosition::fromText(text), value);
        QCOMPARE(RoutePosition::inRange(RoutePosition::fromText(text)), inRange);
        // The refusal message must mention the same bounds that inRange checks.
        QVERIFY(RoutePosition::outOfRangeMessage().contains(QStringLiteral("-32768 e 32767")));
    }
};

// QTEST_APPLESS_MAIN creates no application object, since these rules need neither a database nor
// events.
QTEST_APPLESS_MAIN(ConfigRulesTest)
#include "ConfigRulesTest.moc"
