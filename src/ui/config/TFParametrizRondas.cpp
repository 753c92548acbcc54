/*
 * Sets up the round configuration window for the installation selected when it opens. Four queries
 * on the host's database connection back its lists, with calculated fields giving flag text and a
 * copy of each route position for display. The constructor builds the controls, shows the
 * selection and opens the states before any event is wired. Writes go through a RoundConfigStore
 * built for the installation on each call; editing a state runs its write inside the dialog and
 * reloads the list when the row has gone.
 */
#include "ui/config/TFParametrizRondas.h"

#include "core/config/FlagText.h"
#include "core/config/RoundConfigSql.h"
#include "core/config/RoundConfigStore.h"
#include "core/db/Query.h"
#include "core/db/RowGone.h"
#include "core/session/Session.h"
#include "ui/common/InstallationHeader.h"
#include "ui/common/WindowHost.h"
#include "ui/config/TFParametrizRdAvisos.h"
#include "ui/shell/MessageDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

TFParametrizRondas::TFParametrizRondas(WindowHost &host, QWidget *parent)
    : QWidget(parent), MSEst(new Query(host.MSLigacaoBD(), this)), MSPR(new Query(host.MSLigacaoBD(), this)),
      MSQNomeRonda(new Query(host.MSLigacaoBD(), this)), MSQPntValid(new Query(host.MSLigacaoBD(), this)),
      m_host(host), m_janelaOK(host.JanelaOK())
{
    setObjectName(QStringLiteral("TFParametrizRondas"));
    setWindowTitle(QStringLiteral("Parametrização rondas"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The id and name are copied once here and used for every query and write afterwards.
    const SelectedInstallation selected = host.session().selectedInstallation();
    cIdInstalacaoSel = selected.id;
    m_installationName = selected.name;

    MSEst->addCalculatedField(QStringLiteral("AuxActivo"));
    MSEst->addCalculatedField(QStringLiteral("AuxEnvioEmail"));
    MSEst->setCalcFields([](Query &q) {
        q.setValue(QStringLiteral("AuxActivo"), FlagText::of(q.value(QStringLiteral("Activo"))));
        q.setValue(QStringLiteral("AuxEnvioEmail"), FlagText::of(q.value(QStringLiteral("EnvioEMail"))));
    });
    MSPR->addCalculatedField(QStringLiteral("AuxActivo"));
    MSPR->setCalcFields([](Query &q) {
        q.setValue(QStringLiteral("AuxActivo"), FlagText::of(q.value(QStringLiteral("Activo"))));
    });
    // The route shows a copy of each position, which a change of position updates in place.
    MSQPntValid->addCalculatedField(QStringLiteral("AuxPos"));
    MSQPntValid->setCalcFields(
        [](Query &q) { q.setValue(QStringLiteral("AuxPos"), q.value(QStringLiteral("IdPos"))); });

    buildControls();
    PainelCima->showSelection(host.session());
    openStates();
    // Events are wired last, so building the pages and the first load of states fire no handler.
    connectEvents();
}

void TFParametrizRondas::openStates()
{
    // ensureStates is called before the list is first opened, so any rows it writes are in the
    // first load.
    store().ensureStates();
    CarregarEstados();
}

void TFParametrizRondas::CarregarEstados()
{
    MSEst->close();
    MSEst->sql() = RoundConfigSql::states();
    MSEst->setParam(RoundConfigSql::installation, cIdInstalacaoSel);
    MSEst->open();
}

void TFParametrizRondas::PaginaChanging(int ToPage)
{
    // Pages load when shown: points on page 1, rounds on page 2; page 0's states were opened by
    // the constructor.
    if (ToPage == 1)
        CarregarPontos();
    else if (ToPage == 2)
        CarregarRondas();
}

RoundConfigStore TFParametrizRondas::store() const
{
    return RoundConfigStore(*m_host.MSLigacaoBD(), cIdInstalacaoSel);
}

void TFParametrizRondas::reloadWhenGone(const std::function<void()> &write,
                                        const std::function<void()> &reload)
{
    try {
        write();
    } catch (const RowGone &) {
        reload();
        throw;
    }
}

bool TFParametrizRondas::refuseEmpty(const Query *query, const QString &message)
{
    // A closed query counts as empty, e.g. the points list before page 1 is first shown.
    if (query->isOpen() && !query->isEmpty())
        return false;
    m_janelaOK->showMessage(message);
    return true;
}

void TFParametrizRondas::BtAlterarEstClick()
{
    if (refuseEmpty(MSEst, QStringLiteral("Não tem registos para alterar...")))
        return;
    TFParametrizRdAvisos dialog(m_installationName, m_janelaOK, m_host.mainWindow());
    dialog.setState({MSEst->value(QStringLiteral("Activo")).toInt(),
                     MSEst->value(QStringLiteral("Avisos")).toString(),
                     MSEst->value(QStringLiteral("EnvioEMail")).toInt(),
                     MSEst->value(QStringLiteral("EmailDeAviso")).toString()});
    const int state = MSEst->value(QStringLiteral("IdRegRdEst")).toInt();
    // The save captures the dialog and the key by reference; it runs only inside exec below, while
    // both are alive.
    dialog.setSave([&] {
        reloadWhenGone([&] { store().changeState(state, dialog.state()); }, [this] { MSEst->refresh(); });
        // The states keep their order: the changed one stays where it was, and selected.
        MSEst->refresh();
    });
    dialog.exec();
}
