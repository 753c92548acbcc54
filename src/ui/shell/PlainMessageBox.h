#pragma once

#include <QString>

class QWidget;

// The platform's plain message box: the application title "Rirade Davare" as caption, the text
// and one OK button.
class PlainMessageBox
{
public:
    static constexpr const char *Caption = "Rirade Davare";
    static void show(QWidget *parent, const QString &text);
};
