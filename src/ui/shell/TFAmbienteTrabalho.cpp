/*
 * Builds the workspace window: a title row with a close button above a grid of six fixed-size icon
 * buttons, one of them hidden. Five buttons emit menuPressed with their own code, and the exit
 * button emits exitPressed. Opening the chosen window is left to whoever listens, and the window
 * deletes itself when closed.
 */
#include "ui/shell/TFAmbienteTrabalho.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFAmbienteTrabalho::TFAmbienteTrabalho(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFAmbienteTrabalho"));
    setWindowTitle(QStringLiteral("Ambiente de trabalho"));
    setAttribute(Qt::WA_DeleteOnClose);

    BtGestaoRondas =
        buildButton("BtGestaoRondas", QStringLiteral("Rondas"), QStyle::SP_FileDialogDetailedView);
    BtParRondas = buildButton("BtParRondas", QStringLiteral("Par. Rondas"), QStyle::SP_FileDialogListView);
    BtUtilizadores = buildButton("BtUtilizadores", QStringLiteral("Par. utiliz"), QStyle::SP_DirHomeIcon);
    BtRelatorios = buildButton("BtRelatorios", QStringLiteral("Relatórios"), QStyle::SP_FileIcon);
    BtParAplicacao = buildButton("BtParAplicacao", QStringLiteral("Par. aplic."), QStyle::SP_ComputerIcon);
    BtSaida = buildButton("BtSaida", QStringLiteral("saida"), QStyle::SP_DialogCloseButton);
    // The hidden button keeps its grid cell and its connection, so showing it is enough to make
    // code 6 reachable.
    BtParAplicacao->hide();

    // The menu codes do not follow button order: Relatórios sends 7, while the hidden Par. aplic.
    // sends 6.
    const std::pair<QToolButton *, int> codes[] = {
        {BtGestaoRondas, 1}, {BtParRondas, 4}, {BtUtilizadores, 5}, {BtRelatorios, 7}, {BtParAplicacao, 6}};
    for (const auto &[button, code] : codes)
        connect(button, &QToolButton::clicked, this, [this, code = code] { emit menuPressed(code); });
    connect(BtSaida, &QToolButton::clicked, this, &TFAmbienteTrabalho::exitPressed);

    auto *grid = new QGridLayout;
    grid->addWidget(BtGestaoRondas, 0, 0);
    grid->addWidget(BtParRondas, 0, 1);
    grid->addWidget(BtUtilizadores, 0, 2);
    grid->addWidget(BtRelatorios, 1, 0);
    grid->addWidget(BtSaida, 1, 1);
    grid->addWidget(BtParAplicacao, 1, 2);
    grid->setSpacing(24);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPanel());
    // One unit of stretch above the grid and two below place it about a third of the way down the
    // free space.
    layout->addStretch();
    layout->addLayout(grid);
    layout->setAlignment(grid, Qt::AlignHCenter);
    layout->addStretch(2);
}

QToolButton *TFAmbienteTrabalho::buildButton(const char *name, const QString &badge, int icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(badge);
    // The int is cast back to QStyle::StandardPixmap; the constructor passes members of that enum.
    button->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    button->setIconSize(QSize(64, 64));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(120, 110);
    return button;
}

QWidget *TFAmbienteTrabalho::buildTopPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PainelCima"));
    BtFechar = new QToolButton(panel);
    BtFechar->setObjectName(QStringLiteral("BtFechar"));
    BtFechar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    BtFechar->setToolTip(QStringLiteral("Fechar"));
    // BtFechar only closes this window and emits no signal, unlike BtSaida, which asks for the
    // program to end.
    connect(BtFechar, &QToolButton::clicked, this, &QWidget::close);
    auto *title = new QLabel(QStringLiteral("Ambiente de trabalho"), panel);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    title->setFont(font);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(title);
    row->addStretch();
    row->addWidget(BtFechar);
    return panel;
}
