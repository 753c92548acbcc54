// The rounds of the installation, searched by name, created, changed and removed; the route
// panel follows the current round.
#include "core/config/RoundConfigSql.h"
#include "core/config/RoundConfigStore.h"
#include "core/db/LikePattern.h"
#include "core/db/Query.h"
#include "ui/common/RemovalQuestion.h"
#include "ui/common/SearchEdit.h"
#include "ui/common/WaitScope.h"
#include "ui/common/WindowHost.h"
#include "ui/config/TFParametrizNomeRd.h"
#include "ui/config/TFParametrizRondas.h"
#include "ui/shell/MessageDialog.h"

#include <QLineEdit>

namespace
{

// Keeps the rounds list's row moves from reloading the route panel for the life of a scope. The
// handler is detached, not the notification: the grid still follows the cursor.
class ScrollDetached
{
public:
    explicit ScrollDetached(bool &detached) : m_detached(detached) { m_detached = true; }
    ~ScrollDetached() { m_detached = false; }

private:
    bool &m_detached;
};

} // namespace

void TFParametrizRondas::CarregarRondas()
{
    WaitScope wait(m_host.mainWindow());
    {
        ScrollDetached detached(m_roundsScrollDetached);
        PainelPnts->hide();
        // The round being worked on stays current when it is still listed: coming back to the
        // page or refreshing does not send the user back to the first round.
        const int previous = MSQNomeRonda->isOpen() && !MSQNomeRonda->isEmpty() ? roundAtCursor() : 0;
        const QString search = EdProcNomeId->text();
        MSQNomeRonda->close();
        MSQNomeRonda->sql() = RoundConfigSql::rounds(!search.isEmpty());
        MSQNomeRonda->setParam(RoundConfigSql::installation, cIdInstalacaoSel);
        MSQNomeRonda->setParam(RoundConfigSql::roundSearch, LikePattern::search(search));
        MSQNomeRonda->open();
        if (previous != 0)
            MSQNomeRonda->locate(QStringLiteral("IdRegRdNome"), previous);
    }
    EdProcNomeId->remember();
    if (!MSQNomeRonda->isEmpty()) {
        PainelPnts->show();
        CarregarPntRdDisp();
    }
}

void TFParametrizRondas::MSQNomeRondaAfterScroll()
{
    if (m_roundsScrollDetached)
        return;
    if (MSQNomeRonda->isEmpty()) {
        PainelPnts->hide();
        return;
    }
    PainelPnts->show();
    CarregarPntRdDisp();
}

int TFParametrizRondas::roundAtCursor() const
{
    return MSQNomeRonda->value(QStringLiteral("IdRegRdNome")).toInt();
}

void TFParametrizRondas::BtInserirRIdClick()
{
    cIdRegActual = 0;
    TFParametrizNomeRd dialog(m_installationName, m_janelaOK, m_host.mainWindow());
    dialog.setSave([&] { GravarRonda(dialog); });
    dialog.exec();
}

void TFParametrizRondas::BtAlterarRIdClick()
{
    if (refuseEmpty(MSQNomeRonda, QStringLiteral("Não tem registos para alterar...")))
        return;
    cIdRegActual = roundAtCursor();
    TFParametrizNomeRd dialog(m_installationName, m_janelaOK, m_host.mainWindow());
    dialog.setRound(MSQNomeRonda->value(QStringLiteral("NomeId")).toString(),
                    MSQNomeRonda->value(QStringLiteral("Tempo")).toInt());
    dialog.setSave([&] { reloadWhenGone([&] { GravarRonda(dialog); }, [this] { reopenRounds(0); }); });
    dialog.exec();
}

void TFParametrizRondas::GravarRonda(const TFParametrizNomeRd &dialog)
{
    const int tempo = dialog.tempo();
    int key = cIdRegActual;
    if (key != 0)
        store().changeRound(key, dialog.nomeId(), tempo);
    else
        key = store().addRound(dialog.nomeId(), tempo);
    // The round just written stays current, a new one included, so that its route can follow.
    reopenRounds(key);
}

void TFParametrizRondas::reopenRounds(int key)
{
    {
        ScrollDetached detached(m_roundsScrollDetached);
        MSQNomeRonda->refresh();
        if (key != 0)
            MSQNomeRonda->locate(QStringLiteral("IdRegRdNome"), key);
    }
    MSQNomeRondaAfterScroll();
}

void TFParametrizRondas::BtRemoverRIdClick()
{
    if (refuseEmpty(MSQNomeRonda, QStringLiteral("Não tem registos para alterar...")))
        return;
    const int round = roundAtCursor();
    const qint64 entries = store().roundEntries(round);
    if (!m_host.JanelaSimNao()->ask(
            RemovalQuestion::round(MSQNomeRonda->value(QStringLiteral("NomeId")).toString(), entries)))
        return;
    reloadWhenGone([this, round] { store().removeRound(round); }, [this] { reopenRounds(0); });
    // The round that follows the removed one becomes current; with none left the panel hides.
    reopenRounds(0);
}
