#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The main window's two reusable message dialogs: JanelaOK (one button "OK") and JanelaSimNao
// ("SIM" and "Não"). The caller sets the text, shows the dialog and waits for the answer.
class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Ok, YesNo };

    MessageDialog(Kind kind, const QString &objectName, QWidget *parent);

    // JanelaOK: shows the message and returns once the user pressed "OK".
    void showMessage(const QString &text);
    // JanelaSimNao: true only when the user answered "SIM".
    bool ask(const QString &text);

    QString text() const;

private:
    int waitForAnswer(const QString &text);

    Kind m_kind;
    QLabel *m_text;
};
