/*
 * Builds a settings window with a single text field of at most 20 characters, a clear button
 * beside it, and a top row with "Gravar", "Cancelar/fechar" and a close button. "Gravar" starts
 * disabled and is enabled by the first change to the field. Both "Cancelar/fechar" and the close
 * button only close the window, which then deletes itself.
 */
#include "ui/shell/TFParametrizarAplicacao.h"

#include "ui/common/CharacterLimit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFParametrizarAplicacao::TFParametrizarAplicacao(QWidget *parent)
    : QWidget(parent), LbNome(new QLabel(QStringLiteral("Identificação da aplicação"), this)),
      EdNomeBaseDados(new QLineEdit(this)), BtNomeBaseDados(new QPushButton(this)),
      BtPainelGravar(new QPushButton(QStringLiteral("Gravar"), this)),
      BtPainelCancelar(new QPushButton(QStringLiteral("Cancelar/fechar"), this)),
      BtFechar(new QPushButton(this))
{
    setObjectName(QStringLiteral("TFParametrizarAplicacao"));
    setWindowTitle(QStringLiteral("Parametrização da aplicação"));
    setAttribute(Qt::WA_DeleteOnClose);
    LbNome->setObjectName(QStringLiteral("LbNome"));
    EdNomeBaseDados->setObjectName(QStringLiteral("EdNomeBaseDados"));
    // Input is capped at 20 characters.
    CharacterLimit::apply(EdNomeBaseDados, 20);
    EdNomeBaseDados->setFixedWidth(220);
    BtNomeBaseDados->setObjectName(QStringLiteral("BtNomeBaseDados"));
    BtNomeBaseDados->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    BtNomeBaseDados->setToolTip(QStringLiteral("Limpar"));
    // Disabled until the field changes; see the textChanged connection below.
    BtPainelGravar->setEnabled(false);

    // Any change enables it, including emptying the field with the clear button, and nothing shown
    // here disables it again.
    connect(EdNomeBaseDados, &QLineEdit::textChanged, this, [this] { BtPainelGravar->setEnabled(true); });
    connect(BtNomeBaseDados, &QPushButton::clicked, EdNomeBaseDados, &QLineEdit::clear);
    connect(BtPainelCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(BtFechar, &QPushButton::clicked, this, &QWidget::close);

    auto *field = new QGridLayout;
    field->addWidget(LbNome, 0, 0, 1, 2);
    field->addWidget(EdNomeBaseDados, 1, 0);
    field->addWidget(BtNomeBaseDados, 1, 1);
    // Stretching an empty third column keeps the field and its clear button at their natural width
    // on the left.
    field->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    // buildTopPanel only lays out and names buttons already created in the initializer list, so it
    // can run before the field grid is added.
    layout->addWidget(buildTopPanel());
    layout->addLayout(field);
    layout->addStretch();
}

// Places "Gravar" and "Cancelar/fechar" at the left and the close button at the far right, pushed
// there by the stretch. Zero margins make the row line up with the field grid below.
QWidget *TFParametrizarAplicacao::buildTopPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PainelCima"));
    BtFechar->setObjectName(QStringLiteral("BtFechar"));
    BtFechar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    BtFechar->setToolTip(QStringLiteral("Fechar"));
    BtPainelGravar->setObjectName(QStringLiteral("BtPainelGravar"));
    BtPainelCancelar->setObjectName(QStringLiteral("BtPainelCancelar"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(BtPainelGravar);
    row->addWidget(BtPainelCancelar);
    row->addStretch();
    row->addWidget(BtFechar);
    return panel;
}
