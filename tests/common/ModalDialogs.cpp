#include "ModalDialogs.h"

#include <QApplication>
#include <QTimer>

void onModalWidget(std::function<bool(QWidget *)> act)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped while `act` runs: a dialog that it opens in turn must not be answered twice.
        poll->stop();
        if (act(modal))
            poll->deleteLater();
        else
            poll->start();
    });
    poll->start();
}
