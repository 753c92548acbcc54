#include "ui/main/TFMain.h"

#include "core/util/DocumentOpener.h"
#include "ui/main/MainStatusBar.h"
#include "ui/main/MdiTabSet.h"
#include "ui/main/MenuWindows.h"
#include "core/session/ScopeLoader.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/Statement.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/MessageDialog.h"
#include "ui/shell/TFAmbienteTrabalho.h"
#include "ui/shell/TFEntradaPassword.h"
#include "ui/shell/TFJanelaPerguntaSimNao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
TFMain *theMain = nullptr;
}

TFMain::TFMain(const AppSettings &settings, QWidget *parent)
    : QMainWindow(parent), MSLigacaoBD(new Connection(this)), MSQQuery(new Query(MSLigacaoBD, this)),
      TimerIniciarAplicacao(new QTimer(this)), m_settings(settings)
{
    theMain = this;
    setObjectName(QStringLiteral("TFMain"));
    setupUi(this);
    JanelaOK = new MessageDialog(MessageDialog::Kind::Ok, QStringLiteral("JanelaOK"), this);
    JanelaSimNao = new MessageDialog(MessageDialog::Kind::YesNo, QStringLiteral("JanelaSimNao"), this);
    MSLigacaoBD->setObjectName(QStringLiteral("MSLigacaoBD"));
    MSQQuery->setObjectName(QStringLiteral("MSQQuery"));
    TimerIniciarAplicacao->setObjectName(QStringLiteral("TimerIniciarAplicacao"));
    TimerIniciarAplicacao->setInterval(1000);
    TimerIniciarAplicacao->setSingleShot(true);

    DirAplicacao = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    DirTemporario = pastaTemporaria(qEnvironmentVariable("TEMP"), DirAplicacao);

    connect(MSLigacaoBD, &Connection::afterConnect, this, &TFMain::MSLigacaoBDAfterConnect);
    connect(MSLigacaoBD, &Connection::afterDisconnect, this, &TFMain::MSLigacaoBDAfterDisconnect);
    connect(MSLigacaoBD, &Connection::error, this, &TFMain::MSLigacaoBDError);
    connect(TimerIniciarAplicacao, &QTimer::timeout, this, &TFMain::IniciarAplicacao);
    connect(BtInicioSessao, &QPushButton::clicked, this, &TFMain::BtInicioSessaoClick);
    connect(BtSairSessao, &QPushButton::clicked, this, &TFMain::BtSairSessaoClick);
    connect(BtAmbienteDeTrabalho, &QPushButton::clicked, this, &TFMain::IniciarAmbienteTrabalho);
    setEnabled(false);
}

TFMain::~TFMain()
{
    if (theMain == this)
        theMain = nullptr;
}

TFMain *TFMain::instance()
{
    return theMain;
}

// Connection cycle ----------------------------------------------------------------------------

void TFMain::VerificarLigacaoServidorBD()
{
    PainelErroLigacao->hide();
    PainelLigarServ->show();
    PainelLigarServ->repaint();
    try {
        if (MSLigacaoBD->isOpen()) {
            // A statement was refused on a sound connection: it is fine once it answers again.
            Statement check(MSLigacaoBD);
            check.sql() << QStringLiteral("Select 1");
            check.execute();
            MSLigacaoBDAfterConnect();
            return;
        }
        MSLigacaoBD->setParams(m_settings.connection);
        MSLigacaoBD->open();
    } catch (const std::exception &) {
        // The error handler has already recorded the failure.
    }
}

void TFMain::MSLigacaoBDAfterConnect()
{
    cLigacaoOK = true;
    MostrarEstadoLigacao();
    TimerIniciarAplicacao->start();
}

void TFMain::MSLigacaoBDAfterDisconnect()
{
    cLigacaoOK = false;
    MostrarEstadoLigacao();
    ActivarBotoesSessao(false);
}

void TFMain::MSLigacaoBDError(const QString &)
{
    ActivarBotoesSessao(false);
    cLigacaoOK = false;
    StatusBar->setEstadoLigacao(QStringLiteral("Erro Lig"));
    TimerIniciarAplicacao->start();
    PainelLigarServ->hide();
    PainelErroLigacao->show();
    LbErroLig->setText(QStringLiteral("Erro lig. servidor"));
}

void TFMain::MostrarEstadoLigacao()
{
    if (!cLigacaoOK) {
        StatusBar->setEstadoLigacao(QStringLiteral("L??"));
        return;
    }
    const bool porDefeito = m_settings.connection.endpoint() == ConnectionParams::defaultEndpoint();
    StatusBar->setEstadoLigacao(porDefeito ? QStringLiteral("OKPT") : QStringLiteral("OKBR"));
    PainelLigarServ->hide();
}

QString TFMain::estadoLigacao() const
{
    return StatusBar->estadoLigacao();
}

void TFMain::IniciarAplicacao()
{
    TimerIniciarAplicacao->stop();
    if (m_terminado)
        return;
    if (cLigacaoOK) {
        setEnabled(true);
        ErrorDisplay::executar([this] { CarregarInstalacoes(); });
        return;
    }
    auto *pergunta = new TFJanelaPerguntaSimNao(this);
    pergunta->adicionarLinha(QStringLiteral("Erro na ligação ao servidor...."));
    pergunta->adicionarLinha(QStringLiteral("Tentar nova ligação (S/N) ?"));
    if (!pergunta->perguntar()) {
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
    TimerIniciarAplicacao->stop();
    emit programaTerminado();
    QCoreApplication::exit(0);
}

void TFMain::closeEvent(QCloseEvent *event)
{
    if (cLigacaoOK) {
        try {
            MSLigacaoBD->close();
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
        close();
        return;
    }
    ActivarBotoesSessao(true);
}

bool TFMain::CarregarInstalacao(int id)
{
    cAmbitoGrupo = false;
    cTotalInstalacoes = 1;
    cIdInstalacoes = {0, id};
    StGrupo->hide();
    LbGrupo->hide();
    const InstallationScope scope = ScopeLoader(*MSQQuery).installation(id);
    if (!scope.found) {
        JanelaOK->mostrar(QStringLiteral("Instalação não existe..."));
        return false;
    }
    CBInstalacao->clear();
    CBInstalacao->addItems(scope.names);
    CBInstalacao->setCurrentIndex(0);
    return true;
}

bool TFMain::CarregarGrupo(int id)
{
    cAmbitoGrupo = true;
    cIdGrupo = id;
    const InstallationScope scope = ScopeLoader(*MSQQuery).group(id);
    if (!scope.found) {
        JanelaOK->mostrar(QStringLiteral("Grupo não existe..."));
        return false;
    }
    StGrupo->setText(scope.groupName);
    CBInstalacao->clear();
    cTotalInstalacoes = scope.total;
    cIdInstalacoes = QVector<int>{0} + scope.ids;
    CBInstalacao->addItems(scope.names);
    if (cTotalInstalacoes == 0)
        CBInstalacao->addItem(QStringLiteral("????"));
    CBInstalacao->setCurrentIndex(0);
    return true;
}

void TFMain::ActivarBotoesSessao(bool enable)
{
    BtAmbienteDeTrabalho->setEnabled(enable);
    BtInicioSessao->setEnabled(enable);
}

int TFMain::idInstalacaoSel() const
{
    return cIdInstalacoes.value(CBInstalacao->currentIndex() + 1, 0);
}

QString TFMain::nomeInstalacaoSel() const
{
    return CBInstalacao->currentText();
}

// Session and menu ----------------------------------------------------------------------------

void TFMain::BtInicioSessaoClick()
{
    if (cLoginOK)
        return;
    auto *login = new TFEntradaPassword(MSLigacaoBD, *this, idInstalacaoSel(), this);
    if (login->exec() != QDialog::Accepted)
        return;
    cLoginOK = true;
    BtInicioSessao->hide();
    BtSairSessao->show();
    BtAmbienteDeTrabalho->show();
    IniciarAmbienteTrabalho();
}

void TFMain::BtSairSessaoClick()
{
    cLoginOK = false;
    BtSairSessao->hide();
    BtInicioSessao->show();
    BtAmbienteDeTrabalho->hide();
    FecharJanelasFilhas();
}

void TFMain::FecharJanelasFilhas()
{
    MDITab->fecharTodas();
}

void TFMain::IniciarAmbienteTrabalho()
{
    auto *workspace = new TFAmbienteTrabalho;
    connect(workspace, &TFAmbienteTrabalho::menuPressionado, this, &TFMain::BotaoMenuPressionado);
    connect(workspace, &TFAmbienteTrabalho::saidaPressionada, this, &QWidget::close);
    adicionarJanela(workspace);
}

void TFMain::BotaoMenuPressionado(int pEscolha)
{
    if (pEscolha != MenuWindows::ParametrizacaoAplicacao) {
        if (cTotalInstalacoes == 0) {
            JanelaOK->mostrar(QStringLiteral("Não tem instalações..."));
            return;
        }
        if (!cLoginOK) {
            JanelaOK->mostrar(QStringLiteral("Tem de iniciar sessão..."));
            return;
        }
    }
    ErrorDisplay::executar([&] {
        if (QWidget *window = MenuWindows::criar(pEscolha, *this))
            adicionarJanela(window);
    });
}

void TFMain::adicionarJanela(QWidget *window)
{
    MDITab->adicionar(window);
}

// Shared operations ---------------------------------------------------------------------------

QDateTime TFMain::RetornaHDMySQl(const QDateTime &pData, const QDateTime &pHora)
{
    return QDateTime(pData.date(), pHora.time());
}

// Opens a saved document with its application (the spreadsheet program of the settings, or the
// desktop's opener); the opener raises the failures that carry a message.
int TFMain::ShellOpenFile(QWidget *, const QString &AFileName, const QString &AParams, const QString &ADefaultDir)
{
    return DocumentOpener(m_settings.spreadsheetProgram).ShellOpenFile(AFileName, AParams, ADefaultDir);
}
