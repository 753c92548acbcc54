// The points page: all points of the installation, created, changed and removed.
#include "core/config/RoundConfigSql.h"
#include "core/config/RoundConfigStore.h"
#include "core/db/Query.h"
#include "ui/common/RemovalQuestion.h"
#include "ui/common/WaitScope.h"
#include "ui/common/WindowHost.h"
#include "ui/config/TFParametrizRdPnt.h"
#include "ui/config/TFParametrizRondas.h"
#include "ui/shell/MessageDialog.h"

// MSPR is the same query that CarregarPntRdDisp fills with a round's available points, so
// whichever of the two ran last decides what it lists. It is closed first so that the new
// statement and parameter take effect when it opens.
void TFParametrizRondas::CarregarPontos()
{
    WaitScope wait(m_host.mainWindow());
    MSPR->close();
    MSPR->sql() = RoundConfigSql::points();
    MSPR->setParam(RoundConfigSql::installation, cIdInstalacaoSel);
    MSPR->open();
}

void TFParametrizRondas::BtInserirPRClick()
{
    // Zero tells GravarPonto to add a point rather than change one.
    cIdRegActual = 0;
    TFParametrizRdPnt dialog(m_installationName, m_janelaOK, m_host.mainWindow());
    dialog.setSave([&] { GravarPonto(dialog); });
    dialog.exec();
}

void TFParametrizRondas::BtAlterarPRClick()
{
    if (refuseEmpty(MSPR, QStringLiteral("Não tem registos para alterar...")))
        return;
    cIdRegActual = MSPR->value(QStringLiteral("IdReRdPnt")).toInt();
    TFParametrizRdPnt dialog(m_installationName, m_janelaOK, m_host.mainWindow());
    dialog.setPoint(MSPR->value(QStringLiteral("DescLocal")).toString(),
                    MSPR->value(QStringLiteral("Activo")).toInt());
    // The save goes through reloadWhenGone with a refresh of MSPR as its reload, the same pairing
    // the route panel uses for records another copy may have removed since they were listed.
    dialog.setSave([&] { reloadWhenGone([&] { GravarPonto(dialog); }, [this] { MSPR->refresh(); }); });
    dialog.exec();
}

void TFParametrizRondas::GravarPonto(const TFParametrizRdPnt &dialog)
{
    // Example: coming from BtInserirPRClick the key is 0, so the key that addPoint returns is the
    // one located afterwards; coming from BtAlterarPRClick it is the row's IdReRdPnt, unchanged.
    int key = cIdRegActual;
    if (key != 0)
        store().changePoint(key, dialog.descLocal(), dialog.activo());
    else
        key = store().addPoint(dialog.descLocal(), dialog.activo());
    // The point just written stays selected wherever its description puts it, a new one included.
    MSPR->refresh();
    MSPR->locate(QStringLiteral("IdReRdPnt"), key);
}

void TFParametrizRondas::BtRemoverPRClick()
{
    if (refuseEmpty(MSPR, QStringLiteral("Não tem registos para alterar...")))
        return;
    const int point = MSPR->value(QStringLiteral("IdReRdPnt")).toInt();
    // Counted before the question so that it can say how many readings and route entries go with
    // the point.
    const CascadeRemoval::PointDependents with = store().pointDependents(point);
    if (!m_host.JanelaSimNao()->ask(RemovalQuestion::point(
            MSPR->value(QStringLiteral("DescLocal")).toString(), with.readings, with.routeEntries)))
        return;
    reloadWhenGone([this, point] { store().removePoint(point); }, [this] { MSPR->refresh(); });
    MSPR->refresh();
}
