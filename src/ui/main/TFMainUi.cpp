/*
 * Lays out the main window's controls in one central widget, from top to bottom: the tab set, the
 * installation and session panel, the client area and the warnings panel, with the status bar
 * below them. setupUi is the entry point and must run before any member pointer is used. It calls
 * the build methods in order, and each stores the controls it makes in TFMainUi's members.
 * AreaCliente is made in setupUi itself, before the tab set and before buildClientArea, because
 * both take it. Most controls go through named(), which hands back the widget it was given under
 * the given name; the warnings buttons are reachable only by those names.
 */
#include "ui/main/TFMainUi.h"

#include "ui/common/Named.h"
#include "ui/main/MainStatusBar.h"
#include "ui/main/MdiTabSet.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

void TFMainUi::setupUi(QMainWindow *window)
{
    // The version is the build's, the one --version and the package show.
    window->setWindowTitle(QStringLiteral("Sistema de gestão de rondas - DO Rerudaz V" RONDAS_VERSION));
    window->resize(1024, 700);
    auto *central = new QWidget(window);
    // Made here, ahead of everything else, because MdiTabSet is given it now and buildClientArea
    // later places it in its grid, which moves it into that area widget.
    AreaCliente = named(new QStackedWidget(central), "AreaCliente");
    MDITab = new MdiTabSet(AreaCliente, central);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(MDITab);
    layout->addWidget(buildPanel(central));
    // Stretch 1 on the client area alone, so a taller window grows only the child windows' room
    // while the tab set, panel and warnings panel keep their heights.
    layout->addWidget(buildClientArea(central), 1);
    layout->addWidget(buildAlarmsPanel(central));
    window->setCentralWidget(central);
    StatusBar = new MainStatusBar(window);
    window->setStatusBar(StatusBar);
}

QFrame *TFMainUi::buildPanel(QWidget *parent)
{
    Painel = named(new QFrame(parent), "Painel");
    Painel->setFrameShape(QFrame::StyledPanel);
    auto *label = new QLabel(QStringLiteral("Instalação a controlar..."), Painel);
    CBInstalacao = named(new QComboBox(Painel), "CBInstalacao");
    CBInstalacao->setEditable(false);
    // A long installation name does not widen the window.
    CBInstalacao->setMinimumWidth(200);
    // Sized by 28 characters (or the 200-pixel minimum if that is wider) rather than by the
    // longest item added later.
    CBInstalacao->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBInstalacao->setMinimumContentsLength(28);
    CBInstalacao->addItem(QStringLiteral("INSTALAÇÃO ???"));
    LbGrupo = named(new QLabel(QStringLiteral("Grupo "), Painel), "LbGrupo");
    StGrupo = named(new QLabel(QStringLiteral("----------------"), Painel), "StGrupo");
    StGrupo->setFrameShape(QFrame::Panel);
    StGrupo->setFrameShadow(QFrame::Sunken);
    BtInicioSessao = named(new QPushButton(QStringLiteral("iniciar sessão"), Painel), "BtInicioSessao");
    // The start button begins disabled and the other two hidden, so the panel offers nothing until
    // the window's own code changes them.
    BtInicioSessao->setEnabled(false);
    BtSairSessao = named(new QPushButton(QStringLiteral("sair de sessão"), Painel), "BtSairSessao");
    BtSairSessao->hide();
    BtAmbienteDeTrabalho =
        named(new QPushButton(QStringLiteral("ambiente de trabalho"), Painel), "BtAmbienteDeTrabalho");
    BtAmbienteDeTrabalho->hide();

    auto *row = new QHBoxLayout(Painel);
    row->addWidget(label);
    row->addWidget(CBInstalacao);
    row->addSpacing(16);
    row->addWidget(LbGrupo);
    row->addWidget(StGrupo);
    row->addStretch();
    row->addWidget(BtInicioSessao);
    row->addWidget(BtSairSessao);
    row->addWidget(BtAmbienteDeTrabalho);
    return Painel;
}

// The connection panels lie over the child windows, in the upper middle of the client area.
QWidget *TFMainUi::buildClientArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    PainelLigarServ = buildConnectionPanel(area, "PainelLigarServ", QStyle::SP_DriveNetIcon,
                                           "A ligar ao servidor...", "aguarde...");
    PainelErroLigacao = buildConnectionPanel(area, "PainelErroLigacao", QStyle::SP_MessageBoxCritical,
                                             "Sem ligação...", "Erro na ligação ao servidor");
    // Fetched by name because buildConnectionPanel returns only the frame; those names are set
    // only for the error panel, so the same lookups on PainelLigarServ would find nothing.
    LbErroLig = PainelErroLigacao->findChild<QLabel *>(QStringLiteral("LbErroLig"));
    LbErroMotivo = PainelErroLigacao->findChild<QLabel *>(QStringLiteral("LbErroMotivo"));
    PainelErroLigacao->hide();
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // AreaCliente spans both grid rows, and both connection panels share its cell in row 1, so all
    // three sit in the same column.
    grid->addWidget(AreaCliente, 0, 0, 2, 1);
    // A fixed 60-pixel spacer in row 0 while row 1 takes all the extra height: the panels, aligned
    // to the top of row 1, begin 60 pixels below the top of the client area.
    grid->addItem(new QSpacerItem(0, 60, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    grid->setRowStretch(1, 1);
    // In the upper part, so that the retry question, centred on the window, leaves them in view.
    grid->addWidget(PainelLigarServ, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(PainelErroLigacao, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    return area;
}

QFrame *TFMainUi::buildConnectionPanel(QWidget *parent, const char *name, int icon, const char *first,
                                       const char *second)
{
    auto *panel = named(new QFrame(parent), name);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    // They speak while the window is still disabled: not greyed out.
    QPalette palette = panel->palette();
    // Every colour role's Active colour is copied into the Disabled group, so disabling the window
    // leaves the panel looking exactly as when enabled.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setColor(QPalette::Disabled, QPalette::ColorRole(role),
                         palette.color(QPalette::Active, QPalette::ColorRole(role)));
    panel->setPalette(palette);
    auto *picture = new QLabel(panel);
    // The icon arrives as an int and is cast back to a standard pixmap, drawn at 48 by 48.
    picture->setPixmap(panel->style()->standardIcon(QStyle::StandardPixmap(icon)).pixmap(48, 48));
    auto *line1 = new QLabel(QString::fromUtf8(first), panel);
    QFont font = line1->font();
    // The first line is 4 points larger and bold; the second keeps the default font.
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    line1->setFont(font);
    auto *line2 = new QLabel(QString::fromUtf8(second), panel);
    // Only the error panel names its second line and adds the reason label, which is what the
    // findChild calls in buildClientArea depend on.
    if (QLatin1String(name) == QLatin1String("PainelErroLigacao"))
        line2->setObjectName(QStringLiteral("LbErroLig"));
    auto *texts = new QVBoxLayout;
    texts->addWidget(line1);
    texts->addWidget(line2);
    if (QLatin1String(name) == QLatin1String("PainelErroLigacao")) {
        auto *reason = named(new QLabel(panel), "LbErroMotivo");
        // Plain text so the driver's message is never read as markup; wrapping at 560 pixels keeps
        // a long reason from widening the panel.
        reason->setTextFormat(Qt::PlainText);
        reason->setWordWrap(true);
        reason->setMaximumWidth(560);
        texts->addWidget(reason);
    }
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(24, 16, 32, 16);
    row->addWidget(picture);
    row->addSpacing(12);
    row->addLayout(texts);
    return panel;
}

namespace
{

// Rows of the warnings list in view: two on a 700-pixel screen, where the child windows need the
// room, three on a 1080-pixel one, up to five on a taller one.
int warningRows()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the height is taken as 700, which gives 2 rows.
    const int height = screen ? screen->availableGeometry().height() : 700;
    // Height divided by 300, clamped to 2..5: 500 pixels gives 1, raised to 2; 2160 gives 7, cut
    // to 5.
    return qBound(2, height / 300, 5);
}

} // namespace

// Laid out as the warnings panel is meant to look; WarningsPanel fills its grid and handles its buttons.
QFrame *TFMainUi::buildAlarmsPanel(QWidget *parent)
{
    PainelJanelaAlarmes = named(new QFrame(parent), "PainelJanelaAlarmes");
    PainelJanelaAlarmes->setFrameShape(QFrame::StyledPanel);
    auto *buttons = new QHBoxLayout;
    // The warnings buttons are locals, reached later only by their names; the window button,
    // acknowledge and delete start disabled.
    auto *janAvisos =
        named(new QPushButton(QStringLiteral("Jan. avisos"), PainelJanelaAlarmes), "BtJanAvisos");
    janAvisos->setEnabled(false);
    buttons->addWidget(janAvisos);
    // The four navigation buttons come from this table of name and standard icon, in first,
    // previous, next, last order.
    const std::pair<const char *, QStyle::StandardPixmap> navigation[] = {
        {"BtAvisoPrimeiro", QStyle::SP_MediaSkipBackward},
        {"BtAvisoAnterior", QStyle::SP_MediaSeekBackward},
        {"BtAvisoSeguinte", QStyle::SP_MediaSeekForward},
        {"BtAvisoUltimo", QStyle::SP_MediaSkipForward}};
    for (const auto &[name, icon] : navigation) {
        auto *b = named(new QToolButton(PainelJanelaAlarmes), name);
        b->setIcon(PainelJanelaAlarmes->style()->standardIcon(icon));
        buttons->addWidget(b);
    }
    auto *reconhecer =
        named(new QPushButton(QStringLiteral("reconhecer"), PainelJanelaAlarmes), "BtReconhecer");
    auto *apagar = named(new QPushButton(QStringLiteral("apagar"), PainelJanelaAlarmes), "BtApagar");
    reconhecer->setEnabled(false);
    apagar->setEnabled(false);
    buttons->addWidget(reconhecer);
    buttons->addWidget(apagar);
    buttons->addStretch();

    // Starts with no rows and five columns: marker, date, description, module, acknowledgement.
    DBGridAvisos = named(new QTableWidget(0, 5, PainelJanelaAlarmes), "DBGridAvisos");
    DBGridAvisos->setHorizontalHeaderLabels({QString(), QStringLiteral("data"), QStringLiteral("descrição"),
                                             QStringLiteral("modulo"), QStringLiteral("Rec")});
    // The date and the module whole, the description the room left, the acknowledgement after it.
    const QFontMetrics metrics = DBGridAvisos->fontMetrics();
    // Columns 1, 3 and 4 are measured on sample text plus 16 pixels of padding; column 0 is a
    // fixed 14-pixel strip.
    DBGridAvisos->setColumnWidth(0, 14);
    DBGridAvisos->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + 16);
    DBGridAvisos->setColumnWidth(3, metrics.horizontalAdvance(QStringLiteral("cumprimento")) + 16);
    DBGridAvisos->setColumnWidth(4,
                                 metrics.horizontalAdvance(QStringLiteral("Administrador 00.00 00:00")) + 16);
    DBGridAvisos->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Stretching the last section is turned off so that column 2, not the acknowledgement column,
    // takes the spare width.
    DBGridAvisos->horizontalHeader()->setStretchLastSection(false);
    DBGridAvisos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridAvisos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridAvisos->setWordWrap(false);
    // A few rows, more on a taller screen, so that the child windows keep the room.
    DBGridAvisos->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    // Fixed height = header height + rows × row height + 4; for example a 24-pixel header and 3
    // rows of 20 give 24 + 60 + 4 = 88 pixels, and the panel never grows past that.
    DBGridAvisos->setFixedHeight(DBGridAvisos->horizontalHeader()->sizeHint().height() +
                                 warningRows() * DBGridAvisos->verticalHeader()->defaultSectionSize() + 4);

    auto *layout = new QVBoxLayout(PainelJanelaAlarmes);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addWidget(DBGridAvisos);
    return PainelJanelaAlarmes;
}
