#include "ui/common/SaveFileDialog.h"

#include "ui/common/UiState.h"
#include "ui/shell/DialogSeam.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>

namespace
{

QQueue<QString> &answers()
{
    static QQueue<QString> queue;
    return queue;
}
QStringList &proposals()
{
    static QStringList list;
    return list;
}
} // namespace

namespace
{

// Qt's own dialog, so that its texts are the program's whatever the desktop offers.
void speakPortuguese(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(QStringLiteral("Gravar como"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Procurar em:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do ficheiro:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Ficheiros do tipo:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Gravar"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
}

QString chosen(const QString &path)
{
    if (!path.isEmpty())
        UiState::rememberSaveFolder(QFileInfo(path).absolutePath());
    return path;
}

} // namespace

QString SaveFileDialog::ask(QWidget *parent, const QString &name, const QString &defaultSuffix,
                            const QString &filter)
{
    const QString proposed = UiState::saveFolder() + name;
    proposals() << proposed;
    if (!answers().isEmpty()) {
        const QString answer = answers().dequeue();
        return chosen(answer.isEmpty() ? answer : withSuffix(answer, defaultSuffix));
    }
    // Tests that answer dialogs and queued no name dismiss it, as a user pressing Cancel.
    if (DialogSeam::answering())
        return {};
    const QStringList parts = filter.split(QLatin1Char('|'));
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // After the mode, which sets the buttons' own texts again.
    speakPortuguese(dialog);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(parts.value(0), parts.value(1)));
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(proposed);
    // The callers decide about an existing file (the photo viewer asks, the exports replace it).
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return chosen(withSuffix(dialog.selectedFiles().first(), defaultSuffix));
}

QString SaveFileDialog::withSuffix(const QString &path, const QString &defaultSuffix)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + defaultSuffix : path;
}

void SaveFileDialog::queueAnswer(const QString &path)
{
    answers().enqueue(path);
}

void SaveFileDialog::clear()
{
    answers().clear();
    proposals().clear();
}

const QStringList &SaveFileDialog::proposed()
{
    return proposals();
}
