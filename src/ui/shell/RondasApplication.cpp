#include "ui/shell/RondasApplication.h"

#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/PortugueseLocale.h"

#include <QtGlobal>

RondasApplication::RondasApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(Title));
    PortugueseLocale::install(*this);
}

// A backstop only: an error here means a slot was connected without its guard. It is logged and
// the event is dropped; nothing is shown, as the display belongs to the slot's guard.
bool RondasApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        qCritical("Unguarded error in an event handler: %s", error.what());
    } catch (...) {
        qCritical("Unguarded error in an event handler");
    }
    return false;
}
