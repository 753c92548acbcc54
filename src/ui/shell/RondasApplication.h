#pragma once

#include <QApplication>

// The application object. Windows catch their operations' errors at the slot that started them
// (ErrorDisplay::run and ErrorDisplay::guarded); an error that escapes anyway is logged here and
// ends its event instead of the program.
class RondasApplication : public QApplication
{
    Q_OBJECT

public:
    static constexpr const char *Title = "Rirade Davare";

    RondasApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
