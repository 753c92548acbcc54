/*
 * Edits one user in a modal dialog with name, masked password and e-mail fields, each limited by
 * UserCheck and each with a clear button, plus a group of profile radio buttons. The caller fills
 * the dialog through setUser and setEstado, supplies the write through setSave, then calls exec().
 * "Gravar" first runs UserCheck::check on the typed values and only then runs the save callback
 * through DialogSave::run, closing according to the outcome. The profile group's button ids equal
 * the indices of UserProfile::choices, so estado() and setEstado() exchange those indices.
 */
#include "ui/users/TFParUtilizadoresEditar.h"

#include "core/users/UserCheck.h"
#include "core/users/UserProfile.h"
#include "ui/common/CharacterLimit.h"
#include "ui/common/DialogSave.h"
#include "ui/shell/MessageDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

TFParUtilizadoresEditar::TFParUtilizadoresEditar(MessageDialog *janelaOK, QWidget *parent)
    : QDialog(parent), LbNome(new QLabel(QStringLiteral("nome"), this)),
      EdNomeUtilizador(new QLineEdit(this)),
      Label2(new QLabel(QStringLiteral("palavra chave ( min 4 digitos)"), this)),
      EdPassword(new QLineEdit(this)), Label3(new QLabel(QStringLiteral("email"), this)),
      EdEmail(new QLineEdit(this)), BtGravar(new QPushButton(QStringLiteral("Gravar"), this)),
      BtCancelar(new QPushButton(QStringLiteral("Cancelar"), this)), m_janelaOK(janelaOK),
      m_estados(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("TFParUtilizadoresEditar"));
    setWindowTitle(QStringLiteral("gestão de utilizadores"));
    setModal(true);
    LbNome->setObjectName(QStringLiteral("LbNome"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    EdNomeUtilizador->setObjectName(QStringLiteral("EdNomeUtilizador"));
    // The field limits come from UserCheck, so the editor never accepts text longer than the check
    // allows.
    CharacterLimit::apply(EdNomeUtilizador, UserCheck::MaxNome);
    EdPassword->setObjectName(QStringLiteral("EdPassword"));
    CharacterLimit::apply(EdPassword, UserCheck::MaxPassword);
    EdPassword->setEchoMode(QLineEdit::Password);
    EdPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    EdEmail->setObjectName(QStringLiteral("EdEmail"));
    CharacterLimit::apply(EdEmail, UserCheck::MaxEmail);
    BtNomeUtilizador = clearButton(EdNomeUtilizador, QStringLiteral("BtNomeUtilizador"));
    BtPassword = clearButton(EdPassword, QStringLiteral("BtPassword"));
    BtEmail = clearButton(EdEmail, QStringLiteral("BtEmail"));
    // This must follow the creation of m_estados in the initializer list, because buildProfile
    // adds buttons to it and calls setEstado.
    RGEstado = buildProfile();
    BtGravar->setObjectName(QStringLiteral("BtGravar"));
    BtGravar->setToolTip(QStringLiteral("Criar Novo"));
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setToolTip(QStringLiteral("Cancelar"));
    BtGravar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BtCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Enter saves wherever the focus is; Escape cancels (the dialog's own reject).
    for (QPushButton *b : {BtGravar, BtCancelar})
        b->setAutoDefault(false);
    BtGravar->setDefault(true);
    connect(BtGravar, &QPushButton::clicked, this, &TFParUtilizadoresEditar::BtGravarClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QGridLayout;
    const QList<QList<QWidget *>> rows{{LbNome, EdNomeUtilizador, BtNomeUtilizador},
                                       {Label2, EdPassword, BtPassword},
                                       {Label3, EdEmail, BtEmail}};
    // Each row goes into the grid as label in column 0, field in column 1 and clear button in
    // column 2.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            fields->addWidget(rows[r][c], r, c);
    EdEmail->setMinimumWidth(320);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtGravar);
    buttons->addWidget(BtCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(RGEstado);
    layout->addLayout(buttons);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton *TFParUtilizadoresEditar::clearButton(QLineEdit *edit, const QString &name)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    button->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    button->setToolTip(QStringLiteral("Limpar"));
    // With auto-default off, Enter goes on triggering "Gravar" even after one of these buttons has
    // been clicked.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus); // Tab goes from field to field
    connect(button, &QPushButton::clicked, edit, &QLineEdit::clear);
    return button;
}

QGroupBox *TFParUtilizadoresEditar::buildProfile()
{
    auto *box = new QGroupBox(QStringLiteral("Perfil do utilizador..."), this);
    box->setObjectName(QStringLiteral("RGEstado"));
    auto *row = new QHBoxLayout(box);
    const QStringList choices = UserProfile::choices();
    // The button id is the choice's index: the first choice is id 0, the second id 1, and so on.
    for (int i = 0; i < choices.size(); ++i) {
        auto *choice = new QRadioButton(choices[i], box);
        choice->setObjectName(QStringLiteral("RGEstado%1").arg(i));
        m_estados->addButton(choice, i);
        row->addWidget(choice);
    }
    // A new user starts with EmServico checked; setEstado unchecks every button if that value is
    // not one of the ids.
    setEstado(UserProfile::EmServico);
    return box;
}

void TFParUtilizadoresEditar::BtGravarClick()
{
    // A non-empty message means the check failed. The message is shown, and the dialog stays open
    // with what was typed.
    const QString message = UserCheck::check(user());
    if (!message.isEmpty()) {
        m_janelaOK->showMessage(message);
        return;
    }
    // Saved closes the dialog with yes, and Gone closes it with no. Any other outcome leaves the
    // dialog open for another try or cancel.
    const DialogSave::Outcome outcome = DialogSave::run(m_save);
    if (outcome == DialogSave::Outcome::Saved)
        accept();
    else if (outcome == DialogSave::Outcome::Gone)
        reject();
}

UserData TFParUtilizadoresEditar::user() const
{
    return {EdNomeUtilizador->text(), EdPassword->text(), EdEmail->text()};
}

void TFParUtilizadoresEditar::setUser(const UserData &user)
{
    EdNomeUtilizador->setText(user.nome);
    EdPassword->setText(user.password);
    EdEmail->setText(user.email);
}

int TFParUtilizadoresEditar::estado() const
{
    // QButtonGroup gives -1 when no button is checked.
    return m_estados->checkedId();
}

void TFParUtilizadoresEditar::setEstado(int estado)
{
    // An id outside the choices has no button. For example, -1 falls through to the loop below and
    // leaves every button unchecked.
    if (QAbstractButton *choice = m_estados->button(estado)) {
        choice->setChecked(true);
        return;
    }
    // No choice at all: the exclusive group would keep the last one checked.
    m_estados->setExclusive(false);
    for (QAbstractButton *b : m_estados->buttons())
        b->setChecked(false);
    m_estados->setExclusive(true);
}

void TFParUtilizadoresEditar::setProfileEnabled(bool enabled)
{
    // Disabling the group keeps the shown profile visible but stops it from being changed.
    RGEstado->setEnabled(enabled);
}
