// The route panel: the points still available for the current round, and its route.
#include "core/config/RoundConfigSql.h"
#include "core/config/RoundConfigStore.h"
#include "core/db/LikePattern.h"
#include "core/db/Query.h"
#include "ui/common/RemovalQuestion.h"
#include "ui/common/SearchEdit.h"
#include "ui/common/WaitScope.h"
#include "ui/common/WindowHost.h"
#include "ui/config/TFParametrizRondas.h"
#include "ui/config/TFPosPnt.h"
#include "ui/shell/MessageDialog.h"

#include <QLabel>
#include <QTableView>

namespace
{

constexpr int positionColumn = 3; // "Pos", counting the grid's fixed column as 0

} // namespace

void TFParametrizRondas::CarregarPntRdDisp()
{
    LbRondaId->setText(MSQNomeRonda->value(QStringLiteral("NomeId")).toString());
    const QString search = EdPntRDDescLocProc->text();
    MSPR->close();
    MSPR->sql() = RoundConfigSql::availablePoints(!search.isEmpty());
    MSPR->setParam(RoundConfigSql::round, roundAtCursor());
    MSPR->setParam(RoundConfigSql::installation, cIdInstalacaoSel);
    MSPR->setParam(RoundConfigSql::pointSearch, LikePattern::search(search));
    MSPR->open();
    EdPntRDDescLocProc->remember();
    CarregarPntVisitar();
}

void TFParametrizRondas::CarregarPntVisitar()
{
    MSQPntValid->close();
    MSQPntValid->sql() = RoundConfigSql::route();
    MSQPntValid->setParam(RoundConfigSql::routeRound, roundAtCursor());
    MSQPntValid->setParam(RoundConfigSql::installation, cIdInstalacaoSel);
    MSQPntValid->open();
}

void TFParametrizRondas::BtInserirPntRondaClick()
{
    if (refuseEmpty(MSPR, QStringLiteral("Não tem registos...")))
        return;
    WaitScope wait(m_host.mainWindow());
    const QVariant added = MSPR->value(QStringLiteral("IdReRdPnt"));
    // The point after the added one becomes the selection, so that consecutive points can be
    // added one after the other; after the last one, the selection goes back to the first.
    MSPR->next();
    const QVariant following = MSPR->value(QStringLiteral("IdReRdPnt"));

    // The round or the point may have been removed by another copy since they were listed.
    reloadWhenGone([&] { store().addRouteEntry(roundAtCursor(), added.toInt()); },
                   [this] { CarregarRondas(); });

    CarregarPntRdDisp();
    MSPR->locate(QStringLiteral("IdReRdPnt"), following);
}

void TFParametrizRondas::BtApagarClick()
{
    if (refuseEmpty(MSQPntValid, QStringLiteral("Não tem registos...")))
        return;
    if (!m_host.JanelaSimNao()->ask(RemovalQuestion::routeEntry(
            MSQPntValid->value(QStringLiteral("DescLocal")).toString(), LbRondaId->text())))
        return;
    WaitScope wait(m_host.mainWindow());
    const int entry = MSQPntValid->value(QStringLiteral("IdRegRdPVal")).toInt();
    reloadWhenGone([this, entry] { store().removeRouteEntry(entry); }, [this] { CarregarPntRdDisp(); });
    CarregarPntRdDisp();
}

void TFParametrizRondas::DBAdvGrid2ClickCell(int row, int column)
{
    Q_UNUSED(row);
    if (column != positionColumn || !MSQPntValid->isOpen() || MSQPntValid->isEmpty())
        return;
    TFPosPnt dialog(m_janelaOK, m_host.mainWindow());
    dialog.setPosition(MSQPntValid->value(QStringLiteral("AuxPos")).toInt());
    const int entry = MSQPntValid->value(QStringLiteral("IdRegRdPVal")).toInt();
    dialog.setSave([&] {
        reloadWhenGone(
            [&] {
                const int position = int(dialog.position());
                store().setPosition(entry, position);
                // The entry keeps its place in the list until the route is next loaded: only the
                // position it shows changes.
                MSQPntValid->setValue(QStringLiteral("AuxPos"), position);
                DBAdvGrid2->viewport()->update();
            },
            [this] { CarregarPntRdDisp(); });
    });
    dialog.exec();
}
