#pragma once

#include "core/session/AppSettings.h"
#include "core/session/SessionContext.h"
#include "ui/main/TFMainUi.h"

#include <QDateTime>
#include <QMainWindow>

class Connection;
class MessageDialog;
class Query;
class QTimer;

// The main window, created first and living for the whole run: it owns the one connection and
// its retry cycle, establishes the workstation's scope and lists its installations, carries the
// session buttons, hosts the child windows as tabs, and holds the session context that every
// other window reads through its single instance.
class TFMain : public QMainWindow, public SessionContext, public TFMainUi
{
    Q_OBJECT

public:
    explicit TFMain(const AppSettings &settings, QWidget *parent = nullptr);
    ~TFMain() override;

    static TFMain *instance();

    Connection *MSLigacaoBD;
    Query *MSQQuery;
    MessageDialog *JanelaOK;
    MessageDialog *JanelaSimNao;
    QTimer *TimerIniciarAplicacao;

    // A connection attempt; on an open connection, a check that it still answers.
    void VerificarLigacaoServidorBD();
    void BotaoMenuPressionado(int pEscolha);
    void IniciarAmbienteTrabalho();
    // Adds a child window as a new tab.
    void adicionarJanela(QWidget *window);
    int ShellOpenFile(QWidget *hWnd, const QString &AFileName, const QString &AParams, const QString &ADefaultDir);
    static QDateTime RetornaHDMySQl(const QDateTime &pData, const QDateTime &pHora);

    // The installation selected in CBInstalacao, as a child window reads it at its creation.
    int idInstalacaoSel() const;
    QString nomeInstalacaoSel() const;
    QString estadoLigacao() const;

signals:
    // The user declined to retry: the program ends at once.
    void programaTerminado();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MSLigacaoBDAfterConnect();
    void MSLigacaoBDAfterDisconnect();
    void MSLigacaoBDError(const QString &message);
    void MostrarEstadoLigacao();
    void IniciarAplicacao();
    void CarregarInstalacoes();
    bool CarregarInstalacao(int id);
    bool CarregarGrupo(int id);
    void ActivarBotoesSessao(bool enable);
    void FecharJanelasFilhas();
    void BtInicioSessaoClick();
    void BtSairSessaoClick();
    void TerminarPrograma();

    AppSettings m_settings;
    bool m_terminado = false;
};
