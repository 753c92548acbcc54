// The login dialog on real databases: who is listed, how passwords compare, what is written.
#include "ShellFixture.h"
#include "TestBackends.h"
#include "core/db/Query.h"
#include "core/session/SessionContext.h"
#include "core/util/Clock.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/TFEntradaPassword.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// initTestCase_data adds one global row per backend, so every test runs on each backend. init
// builds a fresh fixture each time, and cleanup drops it.
class ShellLoginTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> db;
    int groupId = 0;
    int installationId = 0;
    // A fixed moment, milliseconds included, lets the DataEntrada stamps be compared exactly.
    const QDateTime moment{QDate(2024, 3, 5), QTime(10, 11, 12, 345)};

    // The dialog is shown without exec(), so a test can type and click and then inspect the
    // session it writes into.
    TFEntradaPassword *open(SessionContext &session)
    {
        auto *dialog = new TFEntradaPassword(&db->connection, session, installationId, nullptr);
        dialog->show();
        return dialog;
    }

    // Returns the combo's items in the order the dialog listed them.
    static QStringList names(const TFEntradaPassword *dialog)
    {
        QStringList out;
        for (int i = 0; i < control<QComboBox>(*dialog, "CBNomeUtiliz")->count(); ++i)
            out << control<QComboBox>(*dialog, "CBNomeUtiliz")->itemText(i);
        return out;
    }

    // A null result means no login ever stamped that user.
    QVariant dataEntrada(int user)
    {
        return db->value(QStringLiteral("Select DataEntrada from Utilizadores Where IdRegUtiliz = :PAR_U"),
                         {{QStringLiteral("PAR_U"), user}});
    }

    // The session is in group scope for the fixture's group. A default SessionContext stands for
    // installation scope and uses installationId.
    SessionContext groupSession() const
    {
        SessionContext s;
        s.cAmbitoGrupo = true;
        s.cIdGrupo = groupId;
        return s;
    }

private slots:
    // This adds the global backend column that init reads with QFETCH_GLOBAL.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("login")); }
    void initTestCase() { DialogSeam::setAnswering(true); }

    void init()
    {
        QFETCH_GLOBAL(TestBackend, backend);
        DialogSeam::clear();
        // Fixing the clock makes the LbHoraData text and the written DataEntrada predictable.
        Clock::setNow(moment);
        db = std::make_unique<ShellFixture>(backend.params);
        // The link rows are deleted before the users they name, so each test starts with no users
        // at all.
        db->exec(QStringLiteral("DELETE FROM UtilizGrp"));
        db->exec(QStringLiteral("DELETE FROM UtilizInst"));
        db->exec(QStringLiteral("DELETE FROM Utilizadores"));
        groupId = db->group(QStringLiteral("G"));
        installationId = db->installation(QStringLiteral("I"), groupId);
    }

    void cleanup()
    {
        Clock::setNow({});
        db.reset();
    }

    void listsTheScopesUsersAboveProfileZero()
    {
        db->linkGroup(db->user(QStringLiteral("bruno"), QStringLiteral("1111")), groupId, 1);
        db->linkGroup(db->user(QStringLiteral("Ana"), QStringLiteral("1111")), groupId, 2);
        db->linkGroup(db->user(QStringLiteral("Fora"), QStringLiteral("1111")), groupId, 0);
        db->linkInstallation(db->user(QStringLiteral("Ines"), QStringLiteral("1111")), installationId, 1);

        SessionContext group = groupSession();
        QPointer<TFEntradaPassword> dialog = open(group);
        // "Fora" has profile 0 and "Ines" is linked only to the installation, so neither is listed
        // in group scope.
        QCOMPARE(names(dialog), (QStringList{QStringLiteral("Ana"), QStringLiteral("bruno")}));
        QCOMPARE(control<QComboBox>(*dialog, "CBNomeUtiliz")->currentIndex(), 0);
        QCOMPARE(control<QLabel>(*dialog, "LbVersao")->text(), QStringLiteral("4.0 2014.10.08"));
        // The date and time come from the fixed moment, shown without its milliseconds.
        QCOMPARE(control<QLabel>(*dialog, "LbHoraData")->text(), QStringLiteral("05.03.2024 10:11:12"));
        // The user types his password at once.
        QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>(*dialog, "EdPassword"));
        dialog->close();

        // In installation scope only the installation's own link counts, so only "Ines" is listed.
        SessionContext installation;
        dialog = open(installation);
        QCOMPARE(names(dialog), QStringList{QStringLiteral("Ines")});
        dialog->close();

        // A scope without users to list shows the list's mark, not a blank box.
        db->exec(QStringLiteral("DELETE FROM UtilizInst"));
        dialog = open(installation);
        QCOMPARE(names(dialog), QStringList{QStringLiteral("-??\?\?-")});
        dialog->close();
    }

    void passwordIgnoresLetterCaseAndStampsTheUser()
    {
        // The stored password has accented letters. Typing it with every letter's case flipped
        // still logs in, which shows the comparison ignores case beyond ASCII too.
        const int ana = db->user(QStringLiteral("Ana"), QStringLiteral("çãoAb"));
        db->linkGroup(ana, groupId, 2);
        SessionContext session = groupSession();
        TFEntradaPassword *dialog = open(session);
        QSignalSpy finished(dialog, &QDialog::finished);
        control<QLineEdit>(*dialog, "EdPassword")->setText(QStringLiteral("ÇÃOaB"));
        control<QPushButton>(*dialog, "BtValidarPassword")->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QCOMPARE(session.cIdRegUtilizador, ana);
        // Ana's profile is 2 and she becomes cUtilizadorGestor. In sameNameTwice, Rui with profile
        // 1 does not.
        QVERIFY(session.cUtilizadorGestor);
        QCOMPARE(dataEntrada(ana).toDateTime(), moment);
    }

    // Two users of the same name: the first one in list order whose password matches logs in.
    void sameNameTwice()
    {
        const int rui1 = db->user(QStringLiteral("Rui"), QStringLiteral("p111"));
        const int rui2 = db->user(QStringLiteral("Rui"), QStringLiteral("p222"));
        db->linkGroup(rui1, groupId, 2);
        db->linkGroup(rui2, groupId, 1);
        SessionContext session = groupSession();
        // It is set beforehand so that the check below shows the login clears it for a profile-1
        // user.
        session.cUtilizadorGestor = true;
        TFEntradaPassword *dialog = open(session);
        QCOMPARE(names(dialog), (QStringList{QStringLiteral("Rui"), QStringLiteral("Rui")}));
        // Index 0 is picked, yet rui2 logs in: the selected row does not limit the match, and the
        // password decides which Rui it is.
        control<QComboBox>(*dialog, "CBNomeUtiliz")->setCurrentIndex(0);
        control<QLineEdit>(*dialog, "EdPassword")->setText(QStringLiteral("P222"));
        control<QPushButton>(*dialog, "BtValidarPassword")->click();
        QCOMPARE(session.cIdRegUtilizador, rui2);
        QVERIFY(!session.cUtilizadorGestor);
        QCOMPARE(dataEntrada(rui2).toDateTime(), moment);
        // Only the user who logged in gets a stamp.
        QVERIFY(dataEntrada(rui1).isNull());
    }

    void refusals()
    {
        const int ana = db->user(QStringLiteral("Ana"), QStringLiteral("segredo"));
        db->linkGroup(ana, groupId, 1);
        SessionContext session = groupSession();
        TFEntradaPassword *dialog = open(session);
        QSignalSpy finished(dialog, &QDialog::finished);

        // A wrong password, and one longer than any stored password, turn red.
        for (const QString &typed : {QStringLiteral("errada"), QStringLiteral("segredo1234")}) {
            control<QLineEdit>(*dialog, "EdPassword")->setText(typed);
            control<QPushButton>(*dialog, "BtValidarPassword")->click();
            QCOMPARE(control<QLineEdit>(*dialog, "EdPassword")->palette().color(QPalette::Text),
                     QColor(Qt::red));
            QVERIFY(control<QPushButton>(*dialog, "BtValidarPassword")->isEnabled());
            QCOMPARE(control<QLineEdit>(*dialog, "EdPassword")->text(), typed);
        }
        // Any edit after a refusal removes the red.
        QTest::keyClick(control<QLineEdit>(*dialog, "EdPassword"), Qt::Key_Backspace);
        QVERIFY(control<QLineEdit>(*dialog, "EdPassword")->palette().color(QPalette::Text) !=
                QColor(Qt::red));

        // The profile went to 0 after the dialog opened: still listed, but refused.
        db->exec(QStringLiteral("UPDATE UtilizGrp SET Estado = 0 WHERE ApUtiliz = :PAR_U"),
                 {{QStringLiteral("PAR_U"), ana}});
        control<QLineEdit>(*dialog, "EdPassword")->setText(QStringLiteral("segredo"));
        // Return triggers validation just as the button does.
        QTest::keyClick(control<QLineEdit>(*dialog, "EdPassword"), Qt::Key_Return);
        QCOMPARE(control<QLineEdit>(*dialog, "EdPassword")->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(session.cIdRegUtilizador, 0);
        QVERIFY(dataEntrada(ana).isNull());
        dialog->close();
    }

    void cancelWritesNothing()
    {
        const int ana = db->user(QStringLiteral("Ana"), QStringLiteral("segredo"));
        db->linkGroup(ana, groupId, 2);
        // Both the cancel button and the close image reject the dialog, even with the right
        // password typed, and neither writes the session or the stamp.
        for (const char *closer : {"BtCancelar", "ImagemBtFechar"}) {
            SessionContext session = groupSession();
            TFEntradaPassword *dialog = open(session);
            QSignalSpy finished(dialog, &QDialog::finished);
            control<QLineEdit>(*dialog, "EdPassword")->setText(QStringLiteral("segredo"));
            QTest::mouseClick(control<QWidget>(*dialog, closer), Qt::LeftButton);
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
            QCOMPARE(session.cIdRegUtilizador, 0);
            QVERIFY(!session.cUtilizadorGestor);
            QVERIFY(dataEntrada(ana).isNull());
        }
    }
};

QTEST_MAIN(ShellLoginTest)
#include "ShellLoginTest.moc"
