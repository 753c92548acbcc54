#pragma once

#include <QApplication>

// The application object. Windows catch their operations' errors at the slot that started them
// (ErrorDisplay::executar); an error that escapes a window anyway ends its event here, in the
// default error display, instead of ending the program.
class RondasApplication : public QApplication
{
    Q_OBJECT

public:
    static constexpr const char *Title = "Rirade Davare";

    RondasApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
