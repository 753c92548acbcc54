/*
 * Shows a yes/no question whose lines accumulate in a read-only text box, with "Não" as the
 * default button. ask() first offers the question text to DialogSeam::answerQuestion; if that
 * returns an answer, the window is never shown. Otherwise it runs modally through exec().
 */
#include "ui/shell/TFJanelaPerguntaSimNao.h"

#include "ui/shell/DialogSeam.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFJanelaPerguntaSimNao::TFJanelaPerguntaSimNao(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      Msg(new QPlainTextEdit(this)), BtSim(new QPushButton(QStringLiteral("Sim"), this)),
      BtNao(new QPushButton(QStringLiteral("Não"), this))
{
    setObjectName(QStringLiteral("TFJanelaPerguntaSimNao"));
    // The dialog deletes itself once closed, so the caller must not use the pointer after ask()
    // returns from exec().
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    Msg->setObjectName(QStringLiteral("Msg"));
    Msg->setReadOnly(true);
    Msg->setFocusPolicy(Qt::NoFocus);
    Msg->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: palette(window); color: palette(dark); }"));
    Msg->setFixedSize(300, 80);
    BtSim->setObjectName(QStringLiteral("BtSim"));
    BtNao->setObjectName(QStringLiteral("BtNao"));
    // Enter answers no, so an accidental keypress never confirms.
    BtNao->setDefault(true);
    connect(BtSim, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtNao, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtSim);
    buttons->addWidget(BtNao);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Msg);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFJanelaPerguntaSimNao::addLine(const QString &line)
{
    Msg->appendPlainText(line);
}

QStringList TFJanelaPerguntaSimNao::lines() const
{
    // An empty box still yields one element, an empty string, because splitting an empty text
    // returns a single empty part.
    return Msg->toPlainText().split(QLatin1Char('\n'));
}

bool TFJanelaPerguntaSimNao::ask()
{
    if (const auto answer = DialogSeam::answerQuestion(objectName(), Msg->toPlainText())) {
        // The window was never shown or closed, so the delete-on-close attribute never fires;
        // deleteLater frees it instead.
        deleteLater();
        return *answer == DialogSeam::Answer::Yes;
    }
    return exec() == Accepted;
}
