// The shared dialogs, shown for real (no answers given in advance), and the default error display.
#include "ModalDialogs.h"
#include "core/db/DbError.h"
#include "ui/shell/CircularProgress.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/MessageDialog.h"
#include "ui/shell/RondasApplication.h"
#include "ui/shell/TFJanelaCancelarProcesso.h"
#include "ui/shell/TFJanelaPerguntaSimNao.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{

// Acts on the modal dialog as soon as it shows.
void whenModal(std::function<void(QWidget *)> act)
{
    // The dialog's exec() blocks the caller, so this timer polls every 5 ms from inside the
    // dialog's own event loop. It acts once any modal widget becomes active.
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // The poller stops and deletes itself before acting, so each call acts on one dialog
            // only. The next dialog needs a new whenModal.
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
}

} // namespace

class ShellDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // There are four ways to end the question, and only the BtSim row expects ask() to return
    // true.
    void questionIsYesOnlyForSim_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Sim") << QStringLiteral("BtSim") << true;
        QTest::newRow("Não") << QStringLiteral("BtNao") << false;
        QTest::newRow("Escape") << QStringLiteral("escape") << false;
        QTest::newRow("closed") << QStringLiteral("close") << false;
    }

    void questionIsYesOnlyForSim()
    {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        // A QPointer is used so the check after ask() can see the dialog destroyed without holding
        // a dangling pointer.
        QPointer<TFJanelaPerguntaSimNao> question = new TFJanelaPerguntaSimNao(nullptr);
        question->addLine(QStringLiteral("primeira"));
        question->addLine(QStringLiteral("segunda"));
        QCOMPARE(question->lines(), (QStringList{QStringLiteral("primeira"), QStringLiteral("segunda")}));
        QVERIFY(question->Msg->isReadOnly());
        // The handler is registered before ask(), because ask() does not return until the dialog
        // is closed.
        whenModal([how](QWidget *dialog) {
            if (how == QLatin1String("escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                dialog->close();
            else
                dialog->findChild<QPushButton *>(how)->click();
        });
        QCOMPARE(question->ask(), yes);
        // This waits through the event loop until the dialog is gone, which shows that ask()
        // leaves the question to be destroyed without the caller deleting it.
        QTRY_VERIFY(question.isNull());
    }

    void messageDialogs()
    {
        MessageDialog ok(MessageDialog::Kind::Ok, QStringLiteral("JanelaOK"), nullptr);
        whenModal([](QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("BtOK"))->click(); });
        ok.showMessage(QStringLiteral("Não tem registos para alterar..."));
        QCOMPARE(ok.text(), QStringLiteral("Não tem registos para alterar..."));
        // The title is fixed text, leading spaces included, whatever message is shown.
        QCOMPARE(ok.windowTitle(), QStringLiteral("   Ronvel  - Facility Management"));

        MessageDialog yesNo(MessageDialog::Kind::YesNo, QStringLiteral("JanelaSimNao"), nullptr);
        // Each pass registers a fresh poller, since the previous one deleted itself. The expected
        // result is true only when the button is "BtSim".
        for (const char *button : {"BtSim", "BtNao"}) {
            whenModal([button](QWidget *dialog) {
                dialog->findChild<QPushButton *>(QLatin1String(button))->click();
            });
            QCOMPARE(yesNo.ask(QStringLiteral("Apagar ficheiro existente ?")), QByteArray(button) == "BtSim");
        }
        // Escape counts as no, like BtNao.
        whenModal([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QVERIFY(!yesNo.ask(QStringLiteral("Apagar ficheiro existente ?")));
    }

    void cancellableProgress()
    {
        // The static flag is set to true first, so the check below can see that constructing a
        // window resets it to false.
        TFJanelaCancelarProcesso::ProcessoCancelado = true;
        auto window = std::make_unique<TFJanelaCancelarProcesso>(nullptr);
        QVERIFY(!TFJanelaCancelarProcesso::ProcessoCancelado);
        QCOMPARE(control<QLabel>(*window, "LbIndex")->text(), QStringLiteral("--"));
        QCOMPARE(window->windowTitle(), QStringLiteral("----"));
        QVERIFY(control<QTimer>(*window, "TimerJanela")->isActive());
        QCOMPARE(control<QTimer>(*window, "TimerJanela")->interval(), 1000);

        // The indicator moves by 5 at each tick and goes back to 5 when it reaches 90.
        QList<int> positions;
        // Eighteen ticks, with the position starting at 5. Tick n gives 5 + 5n, so index 0 is 10
        // and index 15 is 85. The seventeenth tick would reach 90, so index 16 wraps to 5 and
        // index 17 is 10.
        for (int tick = 0; tick < 18; ++tick) {
            // Emitting timeout directly runs the slot without waiting the 1000 ms interval. The
            // empty braces build the private-signal argument that QTimer::timeout takes.
            emit control<QTimer>(*window, "TimerJanela")->timeout({});
            positions << control<CircularProgress>(*window, "AdvEstadoProcesso")->position();
        }
        QCOMPARE(positions.mid(0, 3), (QList<int>{10, 15, 20}));
        QCOMPARE(positions.mid(15, 3), (QList<int>{85, 5, 10}));
        window->setStep(QStringLiteral("Ronda da noite"));
        QCOMPARE(control<QLabel>(*window, "LbIndex")->text(), QStringLiteral("Ronda da noite"));

        // The window is shown first so that the isVisible check after the click proves cancelling
        // hid it.
        window->show();
        QTest::mouseClick(control<QPushButton>(*window, "BtCancelarProcesso"), Qt::LeftButton);
        QVERIFY(TFJanelaCancelarProcesso::ProcessoCancelado);
        QVERIFY(!window->isVisible());
        QVERIFY(!control<QTimer>(*window, "TimerJanela")->isActive());

        // A second window resets the static flag again, so a cancel does not carry over to the
        // next process.
        window = std::make_unique<TFJanelaCancelarProcesso>(nullptr);
        QVERIFY(!TFJanelaCancelarProcesso::ProcessoCancelado);
    }

    // An error that a guarded slot does not catch reaches the default error display with its own
    // message; the operation stops there and the program goes on. Errors of every kind end there.
    void guardedSlotErrorReachesTheDisplay()
    {
        DialogSeam::setAnswering(true);
        // Clearing the recorded texts leaves only this test's three errors in the list compared
        // below.
        DialogSeam::clear();
        // Each click throws a different kind of error: first a DbError, then a std::runtime_error,
        // then a plain int.
        struct Window : QPushButton {
            int after = 0;
            int step = 0;
            void fail()
            {
                ++step;
                if (step == 1)
                    throw DbError(QStringLiteral("relação \"Ronda\" não existe"));
                if (step == 2)
                    throw std::runtime_error("Modelo não encontrado: RondasPnts.xls");
                // An int is no exception class, so it has no message of its own; the display is
                // expected to show "Erro inesperado..." for it. Every path throws, so after is
                // never incremented, and the check that it stays 0 shows the operation stopped at
                // the throw.
                throw 42;
                ++after;
            }
        } button;
        // guarded wraps the member function so that an error thrown from the slot is handed to the
        // error display, with the button as the receiver.
        QObject::connect(&button, &QPushButton::clicked, &button,
                         ErrorDisplay::guarded(&button, &Window::fail));
        button.show();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")),
                 (QStringList{QStringLiteral("relação \"Ronda\" não existe"),
                              QStringLiteral("Modelo não encontrado: RondasPnts.xls"),
                              QStringLiteral("Erro inesperado...")}));
        QCOMPARE(button.after, 0);
        // Answering is turned off again, because the other tests in this class show their dialogs
        // for real.
        DialogSeam::setAnswering(false);
    }
};

int main(int argc, char **argv)
{
    // The slots run under RondasApplication, not a plain QApplication, which is why main is
    // written out here instead of using QTEST_MAIN.
    RondasApplication app(argc, argv);
    ShellDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShellDialogsTest.moc"
