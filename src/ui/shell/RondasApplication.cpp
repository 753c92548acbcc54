#include "ui/shell/RondasApplication.h"

#include "ui/shell/ErrorDisplay.h"

RondasApplication::RondasApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(Title));
}

bool RondasApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ErrorDisplay::mostrar(error);
        return false;
    }
}
