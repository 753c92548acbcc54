#pragma once

#include "core/config/RoundConfigStore.h"
#include "ui/config/EditDialog.h"

class FlagRadioGroup;

// The warning dialog: a state's text, whether it is in use, and its warning e-mail.
class TFParametrizRdAvisos : public EditDialog
{
    Q_OBJECT

public:
    TFParametrizRdAvisos(const QString &installation, MessageDialog *janelaOK, QWidget *parent);

    RoundConfigStore::State state() const;
    void setState(const RoundConfigStore::State &state);

protected:
    bool check() override;

private:
    QLabel *LbNome;
    QLineEdit *EdAviso;
    QLabel *Label3;
    QLineEdit *EdEmailAviso;
    FlagRadioGroup *RGActivo;
    FlagRadioGroup *RGEnvioEMail;
};
