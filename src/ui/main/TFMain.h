#pragma once

#include "core/session/AppSettings.h"
#include "core/session/Session.h"
#include "ui/common/WindowHost.h"
#include "ui/main/TFMainUi.h"

#include <QDateTime>
#include <QMainWindow>
#include <memory>

class Connection;
class LiveWarnings;
class MessageDialog;
class Query;
class QTimer;
class WarningStore;
class WarningsPanel;

// The main window, created first and living for the whole run: it owns the one connection and
// its retry cycle, establishes the workstation's scope and lists its installations, carries the
// session buttons, hosts the child windows as tabs, and holds the session context. Child windows
// reach it only as their WindowHost and Session. Its controls are its own: tests find them by name.
class TFMain : public QMainWindow, public Session, public WindowHost, private TFMainUi
{
    Q_OBJECT

public:
    explicit TFMain(const AppSettings &settings, QWidget *parent = nullptr);
    ~TFMain() override;

    // Session
    const SessionContext &context() const override { return m_context; }
    SelectedInstallation selectedInstallation() const override;

    // WindowHost
    const Session &session() const override { return *this; }
    Connection *MSLigacaoBD() const override { return m_connection; }
    MessageDialog *JanelaOK() const override { return m_janelaOK; }
    MessageDialog *JanelaSimNao() const override { return m_janelaSimNao; }
    int ShellOpenFile(QWidget *hWnd, const QString &AFileName, const QString &AParams,
                      const QString &ADefaultDir) override;
    void addWindow(QWidget *window) override;
    QWidget *mainWindow() override { return this; }
    const AppSettings &settings() const override { return m_settings; }

    // Shown at the size and place it had when last closed, else maximised.
    void showAtStart();
    // A connection attempt; on an open connection, a check that it still answers.
    void VerificarLigacaoServidorBD();
    void BotaoMenuPressionado(int pEscolha);
    void IniciarAmbienteTrabalho();
    static QDateTime RetornaHDMySQl(const QDateTime &pData, const QDateTime &pHora);

    // The connection status shown in the status bar's first panel.
    QString connectionStatus() const;
    // 0 after an ordinary end; 1 when the program ended because it could not work (no connection
    // and no retry, the scope's group or installation missing).
    int exitCode() const { return m_exitCode; }

signals:
    // The user declined to retry: the program ends at once.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void checkDatabaseFile();
    void waitForServer();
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
    QString placeOf(int pEscolha) const;
    void BtInicioSessaoClick();
    void BtSairSessaoClick();
    void TerminarPrograma();
    void startWarnings();
    QString warningsUser();

    AppSettings m_settings;
    SessionContext m_context;
    Connection *m_connection;
    Query *MSQQuery;
    MessageDialog *m_janelaOK;
    MessageDialog *m_janelaSimNao;
    QTimer *TimerIniciarAplicacao;
    std::unique_ptr<WarningStore> m_warnings;
    WarningsPanel *m_warningsPanel;
    LiveWarnings *m_liveWarnings;
    bool m_terminado = false;
    // The database was opened once: a later opening is a reconnection, whose file is looked at again.
    bool m_openedBefore = false;
    int m_exitCode = 0;
};
