#pragma once

#include "ui/config/EditDialog.h"

class FlagRadioGroup;

// The point dialog: a round point's description and whether it is in use.
class TFParametrizRdPnt : public EditDialog
{
    Q_OBJECT

public:
    TFParametrizRdPnt(const QString &installation, MessageDialog *janelaOK, QWidget *parent);

    QString descLocal() const;
    int activo() const;
    void setPoint(const QString &descLocal, int activo);

protected:
    bool check() override;

private:
    QLabel *LbNome;
    QLineEdit *EdDescLocal;
    FlagRadioGroup *RGActivo;
};
