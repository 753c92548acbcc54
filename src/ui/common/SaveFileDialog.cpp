#include "ui/common/SaveFileDialog.h"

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

QString SaveFileDialog::ask(QWidget *parent, const QString &proposed, const QString &defaultSuffix,
                            const QString &filter)
{
    proposals() << proposed;
    if (!answers().isEmpty()) {
        const QString answer = answers().dequeue();
        return answer.isEmpty() ? answer : withSuffix(answer, defaultSuffix);
    }
    // Tests that answer dialogs and queued no name dismiss it, as a user pressing Cancel.
    if (DialogSeam::answering())
        return {};
    const QStringList parts = filter.split(QLatin1Char('|'));
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(parts.value(0), parts.value(1)));
    dialog.selectFile(proposed);
    // The callers decide about an existing file (the photo viewer asks, the exports replace it).
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return withSuffix(dialog.selectedFiles().first(), defaultSuffix);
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
