#include "ShellFixture.h"

#include "TestRows.h"

#include "core/db/Query.h"
#include "core/db/Statement.h"
#include "ui/main/TFMain.h"
#include "ui/shell/TFEntradaPassword.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

ShellFixture::ShellFixture(const ConnectionParams &params)
{
    connection.setParams(params);
    connection.open();
}

ShellFixture::~ShellFixture()
{
    if (connection.isOpen())
        connection.close();
}

int ShellFixture::insert(const QString &table, const QString &key, const QVariantMap &values)
{
    return TestRows::insert(connection, table, key, values);
}

int ShellFixture::group(const QString &name)
{
    return insert(QStringLiteral("Grupo"), QStringLiteral("IdRegGrp"), {{QStringLiteral("NomeGrupo"), name}});
}

int ShellFixture::installation(const QString &name, int grupo)
{
    const int id = insert(QStringLiteral("Instalacao"), QStringLiteral("IdRegInst"),
                          {{QStringLiteral("NomeInstalacao"), name}});
    if (grupo)
        exec(QStringLiteral("INSERT INTO GrpInst (ApGrp, ApInst) VALUES (:PAR_GRP, :PAR_INST)"),
             {{QStringLiteral("PAR_GRP"), grupo}, {QStringLiteral("PAR_INST"), id}});
    return id;
}

int ShellFixture::user(const QString &name, const QString &password)
{
    return insert(QStringLiteral("Utilizadores"), QStringLiteral("IdRegUtiliz"),
                  {{QStringLiteral("NomeUtilizador"), name}, {QStringLiteral("Password"), password}});
}

void ShellFixture::linkGroup(int utilizador, int grupo, int estado)
{
    exec(QStringLiteral("INSERT INTO UtilizGrp (ApUtiliz, ApGrp, Estado) VALUES (:PAR_U, :PAR_G, :PAR_E)"),
         {{QStringLiteral("PAR_U"), utilizador},
          {QStringLiteral("PAR_G"), grupo},
          {QStringLiteral("PAR_E"), estado}});
}

void ShellFixture::linkInstallation(int utilizador, int instalacao, int estado)
{
    exec(QStringLiteral("INSERT INTO UtilizInst (ApUtiliz, ApInst, Estado) VALUES (:PAR_U, :PAR_I, :PAR_E)"),
         {{QStringLiteral("PAR_U"), utilizador},
          {QStringLiteral("PAR_I"), instalacao},
          {QStringLiteral("PAR_E"), estado}});
}

int ShellFixture::exec(const QString &sql, const QVariantMap &params)
{
    Statement s(&connection);
    s.sql() << sql;
    for (auto it = params.begin(); it != params.end(); ++it)
        s.setParam(it.key(), it.value());
    return s.execute();
}

QVariant ShellFixture::value(const QString &sql, const QVariantMap &params)
{
    Query q(&connection);
    q.sql() << sql;
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    return q.isEmpty() ? QVariant() : q.valueAt(0, q.fields().first().name);
}

AppSettings ShellFixture::settings(ScopeKind kind, int id) const
{
    AppSettings s;
    s.connection = connection.params();
    s.embedded = false;
    s.scopeKind = kind;
    s.scopeId = id;
    return s;
}

std::unique_ptr<TFMain> startMain(const AppSettings &settings, int timerMs)
{
    auto main = std::make_unique<TFMain>(settings);
    control<QTimer>(*main, "TimerIniciarAplicacao")->setInterval(timerMs);
    main->show();
    QCoreApplication::processEvents();
    main->VerificarLigacaoServidorBD();
    return main;
}

bool waitStarted(TFMain &main)
{
    return QTest::qWaitFor(
        [&] { return main.isEnabled() && control<QPushButton>(main, "BtInicioSessao")->isEnabled(); }, 5000);
}

void onLoginDialog(std::function<void(TFEntradaPassword *)> act)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto *dialog = qobject_cast<TFEntradaPassword *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
}

bool login(TFMain &main, const QString &name, const QString &password)
{
    onLoginDialog([=](TFEntradaPassword *dialog) {
        dialog->CBNomeUtiliz->setCurrentText(name);
        dialog->EdPassword->setText(password);
        dialog->BtValidarPassword->click();
        if (dialog->isVisible())
            dialog->BtCancelar->click();
    });
    control<QPushButton>(main, "BtInicioSessao")->click();
    return main.context().cLoginOK;
}
