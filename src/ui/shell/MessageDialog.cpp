/*
 * A modal dialog with a centred, wrapped plain-text label and either one OK button or a SIM/Não
 * pair, chosen once by Kind at construction. showMessage and ask both go through waitForAnswer.
 * That method sets the text, lets DialogSeam answer in place of the user and otherwise runs the
 * dialog's own event loop.
 */
#include "ui/shell/MessageDialog.h"

#include "ui/shell/DialogSeam.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageDialog::MessageDialog(Kind kind, const QString &objectName, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_text(new QLabel(this))
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("   Ronvel  - Facility Management"));
    setModal(true);
    m_text->setObjectName(QStringLiteral("LbMensagem"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setMinimumSize(320, 60);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(true);
    if (kind == Kind::Ok) {
        QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        ok->setObjectName(QStringLiteral("BtOK"));
        ok->setDefault(true);
    } else {
        QPushButton *yes = buttons->addButton(QStringLiteral("SIM"), QDialogButtonBox::AcceptRole);
        yes->setObjectName(QStringLiteral("BtSim"));
        QPushButton *no = buttons->addButton(QStringLiteral("Não"), QDialogButtonBox::RejectRole);
        no->setObjectName(QStringLiteral("BtNao"));
        // Não is the default, so pressing Enter without choosing answers no.
        no->setDefault(true);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
}

QString MessageDialog::text() const
{
    return m_text->text();
}

int MessageDialog::waitForAnswer(const QString &text)
{
    m_text->setText(text);
    if (m_kind == Kind::Ok) {
        // When DialogSeam answers, exec never runs: the dialog stays hidden, and the label still
        // holds the text for text().
        if (DialogSeam::answerMessage(objectName(), text))
            return Accepted;
    } else if (const auto answer = DialogSeam::answerQuestion(objectName(), text)) {
        return *answer == DialogSeam::Answer::Yes ? Accepted : Rejected;
    }
    // Resizes to the new text before showing, since the label wraps and the previous text may have
    // been shorter or longer.
    adjustSize();
    return exec();
}

void MessageDialog::showMessage(const QString &text)
{
    waitForAnswer(text);
}

bool MessageDialog::ask(const QString &text)
{
    return waitForAnswer(text) == Accepted;
}
