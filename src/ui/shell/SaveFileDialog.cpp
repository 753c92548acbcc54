/*
 * Asks for a file name to save under, either from DialogSeam or from a modal QFileDialog, and
 * keeps the chosen name for FileName().
 */
#include "ui/shell/SaveFileDialog.h"

#include "ui/shell/DialogSeam.h"

#include <QFileDialog>

SaveFileDialog::SaveFileDialog(const QString &defaultExt, const QString &filter, QObject *parent)
    : QObject(parent), m_defaultExt(defaultExt), m_filter(filter)
{
}

bool SaveFileDialog::Execute(QWidget *parent, const QString &proposed)
{
    if (const auto answer = DialogSeam::answerFileName(objectName(), proposed)) {
        m_fileName = *answer;
        // An empty answer from the seam counts as a cancel, and it still overwrites the stored
        // name with the empty one.
        return !m_fileName.isEmpty();
    }
    // For example, "xls|*.xls" gives the name filter "xls (*.xls)".
    const QString description = m_filter.section(QLatin1Char('|'), 0, 0);
    const QString pattern = m_filter.section(QLatin1Char('|'), 1, 1);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(m_defaultExt);
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(description, pattern));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    m_fileName = dialog.selectedFiles().first();
    return true;
}
