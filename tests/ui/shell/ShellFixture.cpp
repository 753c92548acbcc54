/*
 * These helpers start a TFMain on a test database and drive it as a user would. settings points
 * the window at the fixture's connection. startMain shows the window and makes the first
 * connection attempt, and waitStarted polls until the window can be used. login clicks
 * BtInicioSessao, so it belongs after waitStarted; it answers the modal login dialog from a
 * callback registered before that click.
 */
#include "ShellFixture.h"

#include "ui/main/TFMain.h"
#include "ui/shell/TFEntradaPassword.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

AppSettings ShellFixture::settings(ScopeKind kind, int id) const
{
    AppSettings s;
    s.connection = connection.params();
    s.embedded = false;
    s.scopeKind = kind;
    s.scopeId = id;
    return s;
}

std::unique_ptr<TFMain> startMain(const AppSettings &settings, int timerMs)
{
    auto main = std::make_unique<TFMain>(settings);
    // The start timer is shortened to timerMs, 10 ms by default, so that startup does not slow
    // every test.
    control<QTimer>(*main, "TimerIniciarAplicacao")->setInterval(timerMs);
    main->show();
    // Pending events, such as the show, are handled before the first connection check runs.
    QCoreApplication::processEvents();
    main->VerificarLigacaoServidorBD();
    return main;
}

bool waitStarted(TFMain &main)
{
    // Polls for up to 5000 ms and returns false if the window or the button is still disabled by
    // then.
    return QTest::qWaitFor(
        [&] { return main.isEnabled() && control<QPushButton>(main, "BtInicioSessao")->isEnabled(); }, 5000);
}

void onLoginDialog(std::function<void(TFEntradaPassword *)> act)
{
    onModal<TFEntradaPassword>(std::move(act));
}

bool login(TFMain &main, const QString &name, const QString &password)
{
    // The callback must be registered before the click below, because the click opens the dialog
    // modally and blocks until it closes.
    onLoginDialog([=](TFEntradaPassword *dialog) {
        control<QComboBox>(*dialog, "CBNomeUtiliz")->setCurrentText(name);
        control<QLineEdit>(*dialog, "EdPassword")->setText(password);
        control<QPushButton>(*dialog, "BtValidarPassword")->click();
        // If validating left the dialog open, as a wrong password does, Cancel closes it so that
        // the click returns. login then reports false through cLoginOK.
        if (dialog->isVisible())
            control<QPushButton>(*dialog, "BtCancelar")->click();
    });
    control<QPushButton>(main, "BtInicioSessao")->click();
    return main.context().cLoginOK;
}

QString scrollsInItsTab(QWidget *window)
{
    // A widget inside a QScrollArea has the viewport as its parent and the scroll area as the
    // viewport's parent. Anything else is reported as not in a tab.
    auto *page = qobject_cast<QScrollArea *>(window->parentWidget()->parentWidget());
    if (!page)
        return QStringLiteral("not in a tab");
    if (!page->horizontalScrollBar()->isVisible() && !page->verticalScrollBar()->isVisible())
        return {};
    // For example, "800 x 600 in 640 x 480" means the window's minimum size did not fit the
    // visible part of the tab.
    return QStringLiteral("%1 x %2 in %3 x %4")
        .arg(window->minimumSizeHint().width())
        .arg(window->minimumSizeHint().height())
        .arg(page->viewport()->width())
        .arg(page->viewport()->height());
}
