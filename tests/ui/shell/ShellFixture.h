#pragma once

#include "core/session/AppSettings.h"
#include "core/db/Connection.h"

#include <QVariantMap>
#include <functional>
#include <memory>

class TFMain;
class TFEntradaPassword;

// The few rows a case needs, written on its own connection to a test database, and a main window
// started on that database as the program starts it.
class ShellFixture
{
public:
    explicit ShellFixture(const ConnectionParams &params);
    ~ShellFixture();

    int grupo(const QString &name);
    int instalacao(const QString &name, int grupo = 0);
    int utilizador(const QString &name, const QString &password);
    void ligarGrupo(int utilizador, int grupo, int estado);
    void ligarInstalacao(int utilizador, int instalacao, int estado);
    int executar(const QString &sql, const QVariantMap &params = {});
    QVariant valor(const QString &sql, const QVariantMap &params = {});

    AppSettings settings(ScopeKind kind, int id) const;

    Connection connection;

private:
    int inserir(const QString &table, const QString &key, const QVariantMap &values);
};

// Shows the main window and makes the first connection attempt, with the start timer shortened.
std::unique_ptr<TFMain> startMain(const AppSettings &settings, int timerMs = 10);
// Waits until the scope is loaded (the window enabled and "iniciar sessão" enabled).
bool waitStarted(TFMain &main);
// Runs `act` on the login dialog as soon as it is shown modally.
void onLoginDialog(std::function<void(TFEntradaPassword *)> act);
// Logs in through the real dialog; true when the session opened.
bool login(TFMain &main, const QString &name, const QString &password);
