/*
 * Builds a frameless modal login dialog, fills its user list from the database and checks the
 * typed password. The constructor lays out the controls, starts a one-second clock on the date
 * label and loads the users under ErrorDisplay::run. A failed load therefore leaves the
 * placeholder entry and the dialog still appears. Validation starts either from the guarded button
 * or from Return/Enter in the password field through the event filter; both reach
 * BtValidarPasswordClick, which accepts on a match. done stops the clock and closes the query on
 * every way out.
 */
#include "ui/shell/TFEntradaPassword.h"

#include "core/db/Query.h"
#include "core/session/LoginCheck.h"
#include "core/session/SessionContext.h"
#include "core/util/Clock.h"
#include "ui/common/CharacterLimit.h"
#include "ui/shell/ErrorDisplay.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

TFEntradaPassword::TFEntradaPassword(Connection *connection, SessionContext &session, int idInstalacaoSel,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), MSQUtilizadores(new Query(connection, this)),
      m_session(session)
{
    setObjectName(QStringLiteral("TFEntradaPassword"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    buildControls();
    LbVersao->setText(QStringLiteral("4.0 2014.10.08"));
    // Shows the time at once, because the timer's first tick comes only a second later.
    MostrarHoraData();
    TimerPassWord->start();
    // The users load after buildControls because the combo box must exist first; an error is shown
    // and construction goes on.
    ErrorDisplay::run([&] { CarregarUtilizadores(idInstalacaoSel); });
    // The name is mostly the one proposed: the user types his password first.
    EdPassword->setFocus();
}

void TFEntradaPassword::CarregarUtilizadores(int idInstalacaoSel)
{
    // ValidarPassword checks against this same query, so it stays open until done closes it.
    LoginCheck::openUsers(*MSQUtilizadores, m_session, idInstalacaoSel);
    // Clearing removes the placeholder added in buildControls before the names go in.
    CBNomeUtiliz->clear();
    // Each row's NomeUtilizador becomes one entry, in the query's row order.
    for (int row = 0; row < MSQUtilizadores->recordCount(); ++row)
        CBNomeUtiliz->addItem(MSQUtilizadores->valueAt(row, QStringLiteral("NomeUtilizador")).toString());
    // A scope without users keeps the empty list's mark rather than a blank box.
    if (CBNomeUtiliz->count() == 0)
        CBNomeUtiliz->addItem(QString::fromLatin1(EmptyList));
    CBNomeUtiliz->setCurrentIndex(0);
}

void TFEntradaPassword::BtValidarPasswordClick()
{
    // matched stays false when the block throws, so an error never accepts the dialog.
    bool matched = false;
    const bool ran = ErrorDisplay::run([&] {
        MSQUtilizadores->refresh();
        // The button is disabled while checking and re-enabled below on every path except
        // acceptance.
        BtValidarPassword->setEnabled(false);
        matched = ValidarPassword();
    });
    if (matched) {
        accept();
        return;
    }
    // After a database error too, so that the user can try again.
    if (ran)
        setPasswordColor(Qt::red);
    BtValidarPassword->setEnabled(true);
}

bool TFEntradaPassword::ValidarPassword()
{
    return LoginCheck::check(*MSQUtilizadores, CBNomeUtiliz->currentText(), EdPassword->text(), m_session);
}

void TFEntradaPassword::setPasswordColor(const QColor &color)
{
    QPalette palette = EdPassword->palette();
    palette.setColor(QPalette::Text, color);
    EdPassword->setPalette(palette);
}

bool TFEntradaPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdPassword && event->type() == QEvent::KeyPress) {
        // Any key in the field, Enter included, first resets the text to the dialog's normal
        // colour, clearing the red of a failed try.
        setPasswordColor(palette().color(QPalette::Text));
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BtValidarPasswordClick();
            // Returning true stops the key here, so the field never receives it.
            return true;
        }
    } else if (watched == ImagemBtFechar && (event->type() == QEvent::MouseButtonRelease ||
                                             event->type() == QEvent::MouseButtonDblClick)) {
        // The close picture is a label, so this filter stands in for a click handler; a
        // double-click also cancels.
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFEntradaPassword::done(int result)
{
    // Accept, reject and Escape all end in done, so the clock and the query are released however
    // the dialog ends.
    TimerPassWord->stop();
    MSQUtilizadores->close();
    QDialog::done(result);
}

void TFEntradaPassword::MostrarHoraData()
{
    LbHoraData->setText(Clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

void TFEntradaPassword::buildControls()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MolduraSombra"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);

    auto *produto = new QLabel(QStringLiteral("Ronvel"), frame);
    produto->setObjectName(QStringLiteral("LbProduto"));
    QFont big = produto->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    produto->setFont(big);
    auto *suporte = new QLabel(QStringLiteral("Apoio: contacte o administrador do sistema"), frame);
    suporte->setObjectName(QStringLiteral("LbSuporte"));
    LbVersao = new QLabel(frame);
    LbVersao->setObjectName(QStringLiteral("LbVersao"));
    LbHoraData = new QLabel(frame);
    LbHoraData->setObjectName(QStringLiteral("LbHoraData"));
    ImagemBtFechar = new QLabel(frame);
    ImagemBtFechar->setObjectName(QStringLiteral("ImagemBtFechar"));
    ImagemBtFechar->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(16, 16));
    ImagemBtFechar->setCursor(Qt::PointingHandCursor);
    ImagemBtFechar->installEventFilter(this);

    auto *lbUtilizador = new QLabel(QStringLiteral("utilizador"), frame);
    lbUtilizador->setObjectName(QStringLiteral("LbUtilizador"));
    auto *lbPassword = new QLabel(QStringLiteral("password"), frame);
    lbPassword->setObjectName(QStringLiteral("LbPassword"));
    CBNomeUtiliz = new QComboBox(frame);
    CBNomeUtiliz->setObjectName(QStringLiteral("CBNomeUtiliz"));
    CBNomeUtiliz->setMaxVisibleItems(15);
    CBNomeUtiliz->addItem(QString::fromLatin1(EmptyList));
    CBNomeUtiliz->setMinimumWidth(220);
    EdPassword = new QLineEdit(frame);
    EdPassword->setObjectName(QStringLiteral("EdPassword"));
    CharacterLimit::apply(EdPassword, 20);
    EdPassword->setEchoMode(QLineEdit::Password);
    // Sets the mask character by its Unicode code point instead of the style's default one.
    EdPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    EdPassword->installEventFilter(this);
    BtValidarPassword = new QPushButton(QStringLiteral("validar"), frame);
    BtValidarPassword->setObjectName(QStringLiteral("BtValidarPassword"));
    BtCancelar = new QPushButton(QStringLiteral("cancelar"), frame);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    // Without auto-default, Enter does not press a button by itself; in the password field the
    // event filter handles it instead.
    for (QPushButton *b : {BtValidarPassword, BtCancelar})
        b->setAutoDefault(false);
    connect(BtValidarPassword, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFEntradaPassword::BtValidarPasswordClick));
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    TimerPassWord = new QTimer(this);
    TimerPassWord->setObjectName(QStringLiteral("TimerPassWord"));
    TimerPassWord->setInterval(1000);
    connect(TimerPassWord, &QTimer::timeout, this, &TFEntradaPassword::MostrarHoraData);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(produto, 0, 0, 1, 2);
    grid->addWidget(ImagemBtFechar, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(lbUtilizador, 1, 0);
    grid->addWidget(CBNomeUtiliz, 1, 1, 1, 2);
    grid->addWidget(lbPassword, 2, 0);
    grid->addWidget(EdPassword, 2, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtValidarPassword);
    buttons->addWidget(BtCancelar);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->addWidget(LbHoraData, 4, 0, 1, 2);
    grid->addWidget(LbVersao, 4, 2, Qt::AlignRight);
    grid->addWidget(suporte, 5, 0, 1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}
