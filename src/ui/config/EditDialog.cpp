/*
 * Provides a modal, fixed-size edit dialog. The constructor lays out an optional bold installation
 * label, a grid for fields added later through addTextField, and the Gravar and Cancelar buttons.
 * Saving runs check first, then the stored save through DialogSave. It closes with Yes when the
 * record is saved and with No when it is gone. exec sets the tab order, the focus and the position
 * just before showing, once the fields exist.
 */
#include "ui/config/EditDialog.h"

#include "core/config/BlankText.h"
#include "ui/common/CharacterLimit.h"
#include "ui/common/DialogSave.h"
#include "ui/shell/MessageDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

EditDialog::EditDialog(const QString &caption, const QString &installation, MessageDialog *janelaOK,
                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      BtGravar(new QPushButton(QStringLiteral("Gravar"), this)),
      BtCancelar(new QPushButton(QStringLiteral("Cancelar"), this)), m_janelaOK(janelaOK),
      m_fields(new QGridLayout)
{
    setWindowTitle(caption);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take its layout's size hint, so it grows with fields added
    // later and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // An empty installation text leaves the label out.
    if (!installation.isEmpty()) {
        LbInstalacao = new QLabel(installation, this);
        LbInstalacao->setObjectName(QStringLiteral("LbInstalacao"));
        QFont bold = LbInstalacao->font();
        bold.setBold(true);
        LbInstalacao->setFont(bold);
        layout->addWidget(LbInstalacao);
    }
    layout->addLayout(m_fields);

    BtGravar->setObjectName(QStringLiteral("BtGravar"));
    BtGravar->setToolTip(QStringLiteral("Criar Novo"));
    BtGravar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BtGravar->setDefault(true);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setToolTip(QStringLiteral("Cancelar"));
    BtCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BtCancelar->setAutoDefault(false);
    connect(BtGravar, &QPushButton::clicked, this, &EditDialog::BtGravarClick);
    // Cancelar closes with No without saving.
    connect(BtCancelar, &QPushButton::clicked, this, [this] { done(No); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtGravar);
    buttons->addWidget(BtCancelar);
    layout->addLayout(buttons);
}

int EditDialog::exec()
{
    // The buttons were made before the dialog's fields: they go to the end of the tab order, and
    // the typing starts in the first field, its text selected.
    QWidget *last = BtCancelar;
    // Walks the focus chain from Cancelar until it reaches Gravar or the dialog, keeping the last
    // tab-focusable widget; the two buttons are then chained after it. For example, fields A and B
    // added after the buttons give the order A, B, Gravar, Cancelar.
    for (QWidget *w = BtCancelar->nextInFocusChain(); w != BtGravar && w != this; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            last = w;
    setTabOrder(last, BtGravar);
    setTabOrder(BtGravar, BtCancelar);
    if (auto *first = findChild<QLineEdit *>()) {
        first->setFocus();
        first->selectAll();
    }
    // The size is settled before centring, so rect() already has its final size; the dialog is
    // centred on its owner's top-level window.
    adjustSize();
    if (QWidget *owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
    return QDialog::exec();
}

void EditDialog::BtGravarClick()
{
    if (!check())
        return;
    const DialogSave::Outcome outcome = DialogSave::run(m_save);
    // Any other outcome leaves the dialog open.
    if (outcome == DialogSave::Outcome::Saved)
        done(Yes);
    else if (outcome == DialogSave::Outcome::Gone)
        done(No);
}

bool EditDialog::requireText(const QLineEdit *edit, const QString &message)
{
    if (!BlankText::isBlank(edit->text()))
        return true;
    m_janelaOK->showMessage(message);
    return false;
}

QLineEdit *EditDialog::addTextField(QLabel *caption, const QString &editName, const QString &buttonName,
                                    int maxLength)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(editName);
    CharacterLimit::apply(edit, maxLength);
    edit->setMinimumWidth(260);
    auto *clear = new QPushButton(this);
    clear->setObjectName(buttonName);
    clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    clear->setToolTip(QStringLiteral("Limpar"));
    // Enter stays with "Gravar" after a click here, and Tab goes from field to field.
    clear->setAutoDefault(false);
    clear->setFocusPolicy(Qt::NoFocus);
    connect(clear, &QPushButton::clicked, edit, &QLineEdit::clear);
    // Each field takes two new grid rows: its caption across both columns, then the edit with its
    // clear button to the right.
    const int row = m_fields->rowCount();
    m_fields->addWidget(caption, row, 0, 1, 2);
    m_fields->addWidget(edit, row + 1, 0);
    m_fields->addWidget(clear, row + 1, 1);
    return edit;
}
