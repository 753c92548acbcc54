/*
 * A one-field dialog for a route position: setPosition fills the spin box, position() reads it
 * back, and check() returns true only when RoutePosition::inRange accepts the value; otherwise it
 * shows RoutePosition's out-of-range message and returns false.
 */
#include "ui/config/TFPosPnt.h"

#include "core/config/RoutePosition.h"
#include "ui/config/PositionSpinBox.h"
#include "ui/shell/MessageDialog.h"

#include <QGridLayout>

TFPosPnt::TFPosPnt(MessageDialog *janelaOK, QWidget *parent)
    : EditDialog(QStringLiteral("Posição "), QString(), janelaOK, parent), EdPos(new PositionSpinBox(this))
{
    setObjectName(QStringLiteral("TFPosPnt"));
    EdPos->setObjectName(QStringLiteral("EdPos"));
    EdPos->setMinimumWidth(120);
    fields()->addWidget(EdPos, 0, 0);
}

qint64 TFPosPnt::position() const
{
    return EdPos->position();
}

void TFPosPnt::setPosition(int position)
{
    EdPos->setValue(position);
}

bool TFPosPnt::check()
{
    if (RoutePosition::inRange(EdPos->position()))
        return true;
    janelaOK()->showMessage(RoutePosition::outOfRangeMessage());
    return false;
}
