#pragma once

#include <QDialog>
#include <functional>

class MessageDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The shape every editing dialog of the round configuration shares: a modal dialog with a fixed
// border, centred on the main window, naming the installation at its top, with "Gravar" (runs the
// dialog's own check, then ends with Yes) and "Cancelar" (ends with No); the close box ends with
// Cancel. Only Yes leads to a write; the caller reads the values and frees the dialog. Given a
// save, "Gravar" runs it while the dialog is open: a save that fails shows its error and leaves the
// dialog open with what the user typed, to retry or cancel; one whose row is gone closes it (No).
class EditDialog : public QDialog
{
    Q_OBJECT

public:
    enum Result { Cancel = QDialog::Rejected, Yes = QDialog::Accepted, No = 2 };

    // An empty installation name leaves the installation label out.
    EditDialog(const QString &caption, const QString &installation, MessageDialog *janelaOK, QWidget *parent);

    // Shows the dialog modally, centred on its parent, and returns its Result.
    int exec() override;

    void BtGravarClick();
    void setSave(std::function<void()> save) { m_save = std::move(save); }

protected:
    // The dialog's own check; a failing check has shown its message and keeps the dialog open.
    virtual bool check() { return true; }
    MessageDialog *janelaOK() const { return m_janelaOK; }
    // A blank text is refused with the message, in JanelaOK.
    bool requireText(const QLineEdit *edit, const QString &message);
    // The grid below the installation label, where the dialog lays out its fields.
    QGridLayout *fields() const { return m_fields; }
    // A field with its caption above it and the button that empties it at its right.
    QLineEdit *addTextField(QLabel *caption, const QString &editName, const QString &buttonName,
                            int maxLength);

private:
    QPushButton *BtGravar;
    QPushButton *BtCancelar;
    QLabel *LbInstalacao = nullptr;
    MessageDialog *m_janelaOK;
    QGridLayout *m_fields;
    std::function<void()> m_save;
};
