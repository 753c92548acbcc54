#pragma once

#include "ui/config/EditDialog.h"

class PositionSpinBox;

// The position dialog: the position of one route entry, any 16-bit whole number.
class TFPosPnt : public EditDialog
{
    Q_OBJECT

public:
    TFPosPnt(MessageDialog *janelaOK, QWidget *parent);

    PositionSpinBox *EdPos;

protected:
    bool check() override;
};
