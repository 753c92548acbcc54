/*
 * Builds the point dialog from one description field and an on/off group, read and filled for the
 * caller, with check refusing an empty description.
 */
#include "ui/config/TFParametrizRdPnt.h"

#include "ui/config/FlagRadioGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TFParametrizRdPnt::TFParametrizRdPnt(const QString &installation, MessageDialog *janelaOK, QWidget *parent)
    : EditDialog(QStringLiteral("Parametrizar pontos de ronda"), installation, janelaOK, parent),
      LbNome(new QLabel(QStringLiteral("ponto de ronda a validar"), this)),
      EdDescLocal(addTextField(LbNome, QStringLiteral("EdDescLocal"), QStringLiteral("BtDescLocal"), 30)),
      RGActivo(new FlagRadioGroup(QStringLiteral("RGActivo"), QStringLiteral("Estado "), this))
{
    setObjectName(QStringLiteral("TFParametrizRdPnt"));
    LbNome->setObjectName(QStringLiteral("LbNome"));
    // A new point starts as "Ligado"; setPoint overrides this when an existing point is edited.
    RGActivo->setItemIndex(1);
    // rowCount, taken after the text field is added, puts the group on the next free row, across
    // both grid columns.
    fields()->addWidget(RGActivo, fields()->rowCount(), 0, 1, 2);
}

QString TFParametrizRdPnt::descLocal() const
{
    return EdDescLocal->text();
}

int TFParametrizRdPnt::activo() const
{
    return RGActivo->itemIndex();
}

void TFParametrizRdPnt::setPoint(const QString &descLocal, int activo)
{
    EdDescLocal->setText(descLocal);
    RGActivo->setItemIndex(activo);
}

bool TFParametrizRdPnt::check()
{
    return requireText(EdDescLocal, QStringLiteral("Introduza a descrição do ponto de ronda..."));
}
