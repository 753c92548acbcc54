#include "ui/main/TFMain.h"

#include "core/compliance/WarningStore.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/ServerProbe.h"
#include "core/db/SqliteFile.h"
#include "core/db/Statement.h"
#include "core/session/ScopeLoader.h"
#include "core/users/UserName.h"
#include "core/util/AppError.h"
#include "core/util/DataFolder.h"
#include "core/util/DayBounds.h"
#include "core/util/DocumentOpener.h"
#include "ui/common/UiState.h"
#include "ui/compliance/LiveWarnings.h"
#include "ui/compliance/WarningsPanel.h"
#include "ui/main/MainStatusBar.h"
#include "ui/main/MdiTabSet.h"
#include "ui/main/MenuWindows.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/MessageDialog.h"
#include "ui/shell/TFAmbienteTrabalho.h"
#include "ui/shell/TFEntradaPassword.h"
#include "ui/shell/TFJanelaPerguntaSimNao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

TFMain::TFMain(const AppSettings &settings, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_connection(new Connection(this)),
      MSQQuery(new Query(m_connection, this)), TimerIniciarAplicacao(new QTimer(this))
{
    setObjectName(QStringLiteral("TFMain"));
    setupUi(this);
    m_janelaOK = new MessageDialog(MessageDialog::Kind::Ok, QStringLiteral("JanelaOK"), this);
    m_janelaSimNao = new MessageDialog(MessageDialog::Kind::YesNo, QStringLiteral("JanelaSimNao"), this);
    m_connection->setObjectName(QStringLiteral("MSLigacaoBD"));
    MSQQuery->setObjectName(QStringLiteral("MSQQuery"));
    TimerIniciarAplicacao->setObjectName(QStringLiteral("TimerIniciarAplicacao"));
    TimerIniciarAplicacao->setInterval(1000);
    TimerIniciarAplicacao->setSingleShot(true);

    m_context.DirAplicacao = DataFolder::path();
    m_context.DirTemporario =
        SessionContext::temporaryFolder(qEnvironmentVariable("TEMP"), qEnvironmentVariable("TMPDIR"));

    connect(m_connection, &Connection::afterConnect, this, &TFMain::MSLigacaoBDAfterConnect);
    connect(m_connection, &Connection::afterDisconnect, this, &TFMain::MSLigacaoBDAfterDisconnect);
    connect(m_connection, &Connection::error, this, &TFMain::MSLigacaoBDError);
    connect(TimerIniciarAplicacao, &QTimer::timeout, this, &TFMain::IniciarAplicacao);
    connect(BtInicioSessao, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFMain::BtInicioSessaoClick));
    connect(BtSairSessao, &QPushButton::clicked, this, &TFMain::BtSairSessaoClick);
    connect(BtAmbienteDeTrabalho, &QPushButton::clicked, this, &TFMain::IniciarAmbienteTrabalho);
    startWarnings();
    setEnabled(false);
}

// The warnings panel, kept in the workstation user's data folder, and the live pickup that fills it.
void TFMain::startWarnings()
{
    m_warnings = std::make_unique<WarningStore>();
    m_warnings->load();
    m_warningsPanel = new WarningsPanel(
        PainelJanelaAlarmes, *m_warnings, m_janelaOK, [this] { return warningsUser(); }, this);
    m_liveWarnings =
        new LiveWarnings(m_connection, *m_warnings, m_settings.runRule, m_settings.liveIntervalSeconds, this);
    connect(m_liveWarnings, &LiveWarnings::warningsAdded, m_warningsPanel, &WarningsPanel::showWarnings);
    connect(m_warningsPanel, &WarningsPanel::complianceWindowAsked, this,
            [this] { BotaoMenuPressionado(MenuWindows::CumprimentoRondas); });
}

QString TFMain::warningsUser()
{
    if (!m_context.cLoginOK)
        return {};
    QString name;
    ErrorDisplay::run([&] { name = UserName::of(*m_connection, m_context.cIdRegUtilizador); });
    return name;
}

TFMain::~TFMain() = default;

// Connection cycle ----------------------------------------------------------------------------

void TFMain::VerificarLigacaoServidorBD()
{
    PainelErroLigacao->hide();
    PainelLigarServ->show();
    PainelLigarServ->repaint();
    try {
        if (m_connection->isOpen()) {
            // A statement was refused on a sound connection: it is fine once it answers again.
            Statement check(m_connection);
            check.sql() << QStringLiteral("Select 1");
            check.execute();
            MSLigacaoBDAfterConnect();
            return;
        }
        m_connection->setParams(m_settings.connection);
        if (m_openedBefore)
            checkDatabaseFile();
        waitForServer();
        m_connection->open();
    } catch (const std::exception &) {
        // The error handler has already recorded the failure.
    }
}

// A SQLite file is looked at again before it is opened again, as the start looks at it: opening
// would create a file removed meanwhile, empty.
void TFMain::checkDatabaseFile()
{
    if (m_settings.connection.driver != QLatin1String("QSQLITE"))
        return;
    try {
        SqliteFile::checkConfigured(m_settings.connection.database);
    } catch (const AppError &e) {
        m_connection->fail(e.message());
    }
}

// The server's port is reached from a worker thread while this window repaints and its clock
// runs; the database is opened afterwards, here, once the server answers. A server that does not
// fails the attempt through the connection's own notification.
void TFMain::waitForServer()
{
    if (!ServerProbe::needed(m_settings.connection))
        return;
    ServerProbe probe;
    bool done = false;
    connect(&probe, &ServerProbe::finished, this, [&done] { done = true; });
    probe.start(m_settings.connection);
    // Events are run here rather than in a nested event loop, which a pending exit() would end
    // at once.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    if (!probe.reached())
        m_connection->fail(probe.reason());
}

void TFMain::MSLigacaoBDAfterConnect()
{
    m_openedBefore = true;
    m_context.cLigacaoOK = true;
    MostrarEstadoLigacao();
    TimerIniciarAplicacao->start();
}

void TFMain::MSLigacaoBDAfterDisconnect()
{
    m_context.cLigacaoOK = false;
    MostrarEstadoLigacao();
    ActivarBotoesSessao(false);
}

void TFMain::MSLigacaoBDError(const QString &message)
{
    // The driver's reason, one line, under the cycle's own texts (the connection has already
    // taken the password field out of it).
    const QString reason = message.simplified();
    LbErroMotivo->setText(QStringLiteral("Motivo: %1").arg(reason));
    std::fprintf(stderr, "rondas: Erro lig. servidor: %s\n", reason.toLocal8Bit().constData());

    ActivarBotoesSessao(false);
    m_context.cLigacaoOK = false;
    StatusBar->setConnectionStatus(QStringLiteral("Erro Lig"));
    TimerIniciarAplicacao->start();
    PainelLigarServ->hide();
    PainelErroLigacao->show();
    LbErroLig->setText(QStringLiteral("Erro lig. servidor"));
}

void TFMain::MostrarEstadoLigacao()
{
    if (!m_context.cLigacaoOK) {
        StatusBar->setConnectionStatus(QStringLiteral("L??"));
        return;
    }
    const bool porDefeito = m_settings.connection.endpoint() == ConnectionParams::defaultEndpoint();
    StatusBar->setConnectionStatus(porDefeito ? QStringLiteral("OKPT") : QStringLiteral("OKBR"));
    PainelLigarServ->hide();
}

QString TFMain::connectionStatus() const
{
    return StatusBar->connectionStatus();
}

void TFMain::IniciarAplicacao()
{
    TimerIniciarAplicacao->stop();
    if (m_terminado)
        return;
    if (m_context.cLigacaoOK) {
        setEnabled(true);
        ErrorDisplay::run([this] { CarregarInstalacoes(); });
        return;
    }
    // The failure's error, when one is on screen, is read and closed before the question comes.
    if (ErrorDisplay::showing()) {
        ErrorDisplay::afterClosed(this, [this] { TimerIniciarAplicacao->start(); });
        return;
    }
    auto *pergunta = new TFJanelaPerguntaSimNao(this);
    pergunta->addLine(QStringLiteral("Erro na ligação ao servidor...."));
    pergunta->addLine(QStringLiteral("Tentar nova ligação (S/N) ?"));
    if (!pergunta->ask()) {
        TerminarPrograma();
        return;
    }
    VerificarLigacaoServidorBD();
    TimerIniciarAplicacao->start();
}

// Ends the program at once: no window is closed and no further handler runs.
void TFMain::TerminarPrograma()
{
    m_terminado = true;
    m_exitCode = 1;
    TimerIniciarAplicacao->stop();
    emit programEnded();
    QCoreApplication::exit(m_exitCode);
}

void TFMain::showAtStart()
{
    // Where the user left it; the first time, the whole screen, whatever its size.
    if (restoreGeometry(UiState::mainGeometry())) {
        show();
        return;
    }
    // The screen's size as well, for a desktop whose window manager does not maximise.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void TFMain::closeEvent(QCloseEvent *event)
{
    if (isVisible())
        UiState::rememberMainGeometry(saveGeometry());
    if (m_context.cLigacaoOK) {
        try {
            m_connection->close();
        } catch (const std::exception &) {
        }
    }
    event->accept();
}

// Scope ---------------------------------------------------------------------------------------

void TFMain::CarregarInstalacoes()
{
    bool found = true;
    if (m_settings.scopeKind == ScopeKind::Installation)
        found = CarregarInstalacao(m_settings.scopeId);
    else if (m_settings.scopeKind == ScopeKind::Group)
        found = CarregarGrupo(m_settings.scopeId);
    if (!found) {
        m_exitCode = 1;
        close();
        return;
    }
    ActivarBotoesSessao(true);
    QHash<int, QString> installations;
    for (int k = 1; k < m_context.cIdInstalacoes.size() && k <= CBInstalacao->count(); ++k)
        installations.insert(m_context.cIdInstalacoes[k], CBInstalacao->itemText(k - 1));
    m_liveWarnings->start(installations);
}

bool TFMain::CarregarInstalacao(int id)
{
    m_context.cAmbitoGrupo = false;
    m_context.cTotalInstalacoes = 1;
    m_context.cIdInstalacoes = {0, id};
    StGrupo->hide();
    LbGrupo->hide();
    const InstallationScope scope = ScopeLoader(*MSQQuery).installation(id);
    if (!scope.found) {
        m_janelaOK->showMessage(QStringLiteral("Instalação não existe..."));
        return false;
    }
    CBInstalacao->clear();
    CBInstalacao->addItems(scope.names);
    CBInstalacao->setCurrentIndex(0);
    return true;
}

bool TFMain::CarregarGrupo(int id)
{
    m_context.cAmbitoGrupo = true;
    m_context.cIdGrupo = id;
    const InstallationScope scope = ScopeLoader(*MSQQuery).group(id);
    if (!scope.found) {
        m_janelaOK->showMessage(QStringLiteral("Grupo não existe..."));
        return false;
    }
    StGrupo->setText(scope.groupName);
    CBInstalacao->clear();
    m_context.cTotalInstalacoes = scope.total;
    m_context.cIdInstalacoes = QVector<int>{0} + scope.ids;
    CBInstalacao->addItems(scope.names);
    if (m_context.cTotalInstalacoes == 0)
        CBInstalacao->addItem(QStringLiteral("????"));
    CBInstalacao->setCurrentIndex(0);
    return true;
}

void TFMain::ActivarBotoesSessao(bool enable)
{
    BtAmbienteDeTrabalho->setEnabled(enable);
    BtInicioSessao->setEnabled(enable);
}

SelectedInstallation TFMain::selectedInstallation() const
{
    SelectedInstallation selected;
    selected.id = m_context.cIdInstalacoes.value(CBInstalacao->currentIndex() + 1, 0);
    selected.name = CBInstalacao->currentText();
    if (m_context.cAmbitoGrupo)
        selected.groupName = StGrupo->text();
    return selected;
}

// Session and menu ----------------------------------------------------------------------------

void TFMain::BtInicioSessaoClick()
{
    if (m_context.cLoginOK)
        return;
    auto *login = new TFEntradaPassword(m_connection, m_context, selectedInstallation().id, this);
    if (login->exec() != QDialog::Accepted)
        return;
    m_context.cLoginOK = true;
    BtInicioSessao->hide();
    BtSairSessao->show();
    BtAmbienteDeTrabalho->show();
    IniciarAmbienteTrabalho();
}

void TFMain::BtSairSessaoClick()
{
    m_context.cLoginOK = false;
    BtSairSessao->hide();
    BtInicioSessao->show();
    BtAmbienteDeTrabalho->hide();
    FecharJanelasFilhas();
}

void TFMain::FecharJanelasFilhas()
{
    MDITab->closeAll();
}

void TFMain::IniciarAmbienteTrabalho()
{
    auto *workspace = new TFAmbienteTrabalho;
    connect(workspace, &TFAmbienteTrabalho::menuPressed, this, &TFMain::BotaoMenuPressionado);
    connect(workspace, &TFAmbienteTrabalho::exitPressed, this, &QWidget::close);
    addWindow(workspace);
}

void TFMain::BotaoMenuPressionado(int pEscolha)
{
    if (pEscolha != MenuWindows::ParametrizacaoAplicacao) {
        if (m_context.cTotalInstalacoes == 0) {
            m_janelaOK->showMessage(QStringLiteral("Não tem instalações..."));
            return;
        }
        if (!m_context.cLoginOK) {
            m_janelaOK->showMessage(QStringLiteral("Tem de iniciar sessão..."));
            return;
        }
    }
    ErrorDisplay::run([&] {
        if (QWidget *window = MenuWindows::create(pEscolha, *this))
            MDITab->add(window, placeOf(pEscolha));
    });
}

void TFMain::addWindow(QWidget *window)
{
    MDITab->add(window);
}

// What a menu window works on, for its tab: the installation selected at its opening, or the
// group for the users of a group scope; nothing for the application's parameters.
QString TFMain::placeOf(int pEscolha) const
{
    if (pEscolha == MenuWindows::ParametrizacaoAplicacao)
        return {};
    const SelectedInstallation selected = selectedInstallation();
    if (pEscolha == MenuWindows::ParUtilizadores && m_context.cAmbitoGrupo)
        return selected.groupName;
    return selected.name;
}

// Shared operations ---------------------------------------------------------------------------

QDateTime TFMain::RetornaHDMySQl(const QDateTime &pData, const QDateTime &pHora)
{
    return DayBounds::join(pData, pHora);
}

// Opens a saved document with its application (the spreadsheet program of the settings, or the
// desktop's opener); the opener raises the failures that carry a message.
int TFMain::ShellOpenFile(QWidget *, const QString &AFileName, const QString &AParams,
                          const QString &ADefaultDir)
{
    return DocumentOpener(m_settings.spreadsheetProgram).ShellOpenFile(AFileName, AParams, ADefaultDir);
}
