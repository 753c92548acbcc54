/*
 * Builds the warning dialog from two text fields and two on/off groups, maps them to and from a
 * RoundConfigStore::State, and checks that a warning text is given and, when sending is on, an
 * e-mail address.
 */
#include "ui/config/TFParametrizRdAvisos.h"

#include "core/config/BlankText.h"
#include "ui/config/FlagRadioGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TFParametrizRdAvisos::TFParametrizRdAvisos(const QString &installation, MessageDialog *janelaOK,
                                           QWidget *parent)
    : EditDialog(QStringLiteral("Parametrizar avisos"), installation, janelaOK, parent),
      LbNome(new QLabel(QStringLiteral("descrição do problema "), this)),
      EdAviso(addTextField(LbNome, QStringLiteral("EdAviso"), QStringLiteral("BtAviso"), 30)),
      Label3(new QLabel(QStringLiteral("email(s)"), this)),
      EdEmailAviso(addTextField(Label3, QStringLiteral("EdEmailAviso"), QStringLiteral("BtEmailAviso"), 149)),
      RGActivo(new FlagRadioGroup(QStringLiteral("RGActivo"), QStringLiteral("Estado "), this)),
      RGEnvioEMail(new FlagRadioGroup(QStringLiteral("RGEnvioEMail"), QStringLiteral("envio de email"), this))
{
    setObjectName(QStringLiteral("TFParametrizRdAvisos"));
    LbNome->setObjectName(QStringLiteral("LbNome"));
    Label3->setObjectName(QStringLiteral("Label3"));
    EdEmailAviso->setMinimumWidth(360);
    // The radio groups go on the rows below those addTextField has already added, each spanning
    // both columns of the grid.
    const int row = fields()->rowCount();
    fields()->addWidget(RGActivo, row, 0, 1, 2);
    fields()->addWidget(RGEnvioEMail, row + 1, 0, 1, 2);
}

RoundConfigStore::State TFParametrizRdAvisos::state() const
{
    // The braces fill State in its declared member order, so this order must match the struct's:
    // activo, avisos, envioEMail, emailDeAviso.
    return {RGActivo->itemIndex(), EdAviso->text(), RGEnvioEMail->itemIndex(), EdEmailAviso->text()};
}

void TFParametrizRdAvisos::setState(const RoundConfigStore::State &state)
{
    RGActivo->setItemIndex(state.activo);
    EdAviso->setText(state.avisos);
    RGEnvioEMail->setItemIndex(state.envioEMail);
    EdEmailAviso->setText(state.emailDeAviso);
}

bool TFParametrizRdAvisos::check()
{
    if (!requireText(EdAviso, QStringLiteral("Introduza o aviso...")))
        return false;
    // The address is required only when sending is "Ligado"; with sending off, an empty address
    // passes.
    if (RGEnvioEMail->itemIndex() == 1 && !requireText(EdEmailAviso, QStringLiteral("Introduza email...")))
        return false;
    return true;
}
