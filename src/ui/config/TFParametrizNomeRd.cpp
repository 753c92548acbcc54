/*
 * Lays out the round dialog's name and time fields through EditDialog's addTextField, reads and
 * fills them for the caller, and refuses an empty name in check. The time field is read through
 * RoundTime and guarded by a key filter installed on it, which beeps away characters RoundTime
 * rejects.
 */
#include "ui/config/TFParametrizNomeRd.h"

#include "core/config/RoundTime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

TFParametrizNomeRd::TFParametrizNomeRd(const QString &installation, MessageDialog *janelaOK, QWidget *parent)
    : EditDialog(QStringLiteral("Parametrizar nomes das rondas"), installation, janelaOK, parent),
      LbNome(new QLabel(QStringLiteral("nome da rota"), this)),
      EdNomeId(addTextField(LbNome, QStringLiteral("EdNomeId"), QStringLiteral("BtNomeId"), 30)),
      Label1(new QLabel(QStringLiteral("tempo max (min)"), this)),
      EdTempo(addTextField(Label1, QStringLiteral("EdTempo"), QStringLiteral("BtTempo"), 4))
{
    setObjectName(QStringLiteral("TFParametrizNomeRd"));
    LbNome->setObjectName(QStringLiteral("LbNome"));
    Label1->setObjectName(QStringLiteral("Label1"));
    EdTempo->setMinimumWidth(60);
    EdTempo->setMaximumWidth(80);
    // Sends the time field's key presses to eventFilter below before the field handles them.
    EdTempo->installEventFilter(this);
}

QString TFParametrizNomeRd::nomeId() const
{
    return EdNomeId->text();
}

int TFParametrizNomeRd::tempo() const
{
    return RoundTime::minutes(EdTempo->text());
}

void TFParametrizNomeRd::setRound(const QString &nomeId, int tempo)
{
    EdNomeId->setText(nomeId);
    EdTempo->setText(QString::number(tempo));
}

bool TFParametrizNomeRd::check()
{
    return requireText(EdNomeId, QStringLiteral("Introduza o nome da ronda..."));
}

bool TFParametrizNomeRd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdTempo && event->type() == QEvent::KeyPress) {
        // Keys without a character (arrows, delete, home) move and edit as usual.
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (!text.isEmpty() && !RoundTime::keyPasses(text.front())) {
            QApplication::beep();
            // Returning true swallows the key, so the field never receives it.
            return true;
        }
    }
    return EditDialog::eventFilter(watched, event);
}
