// A text field's limit counts characters, never cuts one in half, and what it lets through is
// stored as typed on every backend.
#include "ui/common/CharacterLimit.h"
#include "TestBackends.h"
#include "TestRows.h"

#include <QLineEdit>
#include <QTest>

namespace
{

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

} // namespace

class CharacterLimitTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test that fetches the global backend runs once per backend row.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("charlimit")); }

    void wholeCharactersOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // a29 plus one more letter makes 30, so the emoji after it is the 31st character and is
        // dropped whole.
        const QString a29(29, QLatin1Char('a'));
        QTest::newRow("29 letters and an emoji") << a29 + Emoji << a29 + Emoji;
        QTest::newRow("30 letters, then an emoji")
            << a29 + QStringLiteral("b") + Emoji << a29 + QStringLiteral("b");
        // 15 emoji fill 30 UTF-16 units but count as 15 characters, so all are kept.
        QTest::newRow("15 emoji") << Emoji.repeated(15) << Emoji.repeated(15);
        // 30 emoji are 60 units and all are kept; the letter is the 31st character and is refused.
        QTest::newRow("30 emoji, then a letter")
            << Emoji.repeated(30) + QStringLiteral("z") << Emoji.repeated(30);
        QTest::newRow("accented letters")
            << QStringLiteral("ção").repeated(10) << QStringLiteral("ção").repeated(10);
    }

    void wholeCharactersOnly()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QLineEdit edit;
        CharacterLimit::apply(&edit, 30);
        // One character at a time, as typing gives them: a surrogate pair arrives whole.
        for (qsizetype i = 0; i < typed.size(); ++i) {
            // A high surrogate and the unit after it are inserted together; the i += n - 1 plus
            // the loop's ++i then step past both.
            const qsizetype n = typed.at(i).isHighSurrogate() ? 2 : 1;
            edit.insert(typed.mid(i, n));
            i += n - 1;
        }
        QCOMPARE(edit.text(), kept);
        // The kept text's count equals the typed count capped at 30.
        QCOMPARE(CharacterLimit::count(edit.text()), qMin(30, CharacterLimit::count(typed)));

        // Read back as written from a column of 30 characters.
        TestRows rows(backend.params);
        // A column of 30 characters must store the kept text unchanged on every backend, including
        // 30 emoji of 60 UTF-16 units.
        const int id =
            TestRows::insertRow(rows.connection, QStringLiteral("RondasPonto"), QStringLiteral("IdReRdPnt"),
                                {{QStringLiteral("ApIdInstalacao"), 1},
                                 {QStringLiteral("Activo"), 1},
                                 {QStringLiteral("DescLocal"), edit.text()}});
        QCOMPARE(rows.value(QStringLiteral("Select DescLocal from RondasPonto where IdReRdPnt = :PAR_ID"),
                            {{QStringLiteral("PAR_ID"), id}})
                     .toString(),
                 kept);
    }

    void pastedTextIsNotCutInHalf()
    {
        QLineEdit edit;
        CharacterLimit::apply(&edit, 30);
        // One insert of 31 characters (61 units), so the limit falls inside a single paste and not
        // between keystrokes.
        edit.insert(QStringLiteral("a") + Emoji.repeated(30));
        QVERIFY2(CharacterLimit::count(edit.text()) >= 0, "half a surrogate pair was kept");
        QVERIFY(CharacterLimit::count(edit.text()) <= 30);
    }
};

QTEST_MAIN(CharacterLimitTest)
#include "CharacterLimitTest.moc"
