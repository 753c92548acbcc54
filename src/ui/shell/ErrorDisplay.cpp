#include "ui/shell/ErrorDisplay.h"

#include "ui/shell/DialogSeam.h"
#include "ui/shell/PlainMessageBox.h"

#include <QApplication>
#include <QMessageBox>

void ErrorDisplay::mostrar(const QString &message)
{
    if (DialogSeam::answerMessage(QStringLiteral("ErrorDisplay"), message))
        return;
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(PlainMessageBox::Caption), message,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The data layer's and the application's errors carry their message as UTF-8 in what().
QString ErrorDisplay::messageOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

void ErrorDisplay::mostrar(const std::exception &error)
{
    mostrar(messageOf(error));
}
