/*
 * Shows the text as plain text in a modal box with no icon and one OK button, unless DialogSeam
 * answers first.
 */
#include "ui/shell/PlainMessageBox.h"

#include "ui/shell/DialogSeam.h"

#include <QMessageBox>

void PlainMessageBox::show(QWidget *parent, const QString &text)
{
    if (DialogSeam::answerMessage(QStringLiteral("PlainMessageBox"), text))
        return;
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(Caption), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
