#pragma once

#include "ui/config/EditDialog.h"

class PositionSpinBox;

// The position dialog: the position of one route entry, any 16-bit whole number.
class TFPosPnt : public EditDialog
{
    Q_OBJECT

public:
    TFPosPnt(MessageDialog *janelaOK, QWidget *parent);

    // The whole number typed, which check() has found in range when the dialog ends with Yes.
    qint64 position() const;
    void setPosition(int position);

protected:
    bool check() override;

private:
    PositionSpinBox *EdPos;
};
