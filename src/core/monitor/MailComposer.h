#pragma once

#include "core/monitor/ProblemMail.h"

#include <QString>
#include <QStringList>

// Starts the desktop's mail composer with a prepared message, for the user to review and send.
// The setting names the composer as a command line (program and leading arguments):
//  - empty: the desktop's own, "xdg-email --subject S --body TEXT --attach FILE RECIPIENT";
//  - a program whose name contains "thunderbird": "-compose to='..',subject='..',body='HTML',
//    format=html,attachment='file:///..'" with the HTML body;
//  - any other: called as xdg-email is.
class MailComposer
{
public:
    enum class Kind { XdgEmail, Thunderbird };
    struct Launch {
        QString program;
        QStringList arguments;
    };

    explicit MailComposer(QString setting = QString());

    Kind kind() const;
    Launch launchFor(const ProblemMail &mail) const;
    // Starts the composer without waiting for it; false when it could not be started.
    bool compose(const ProblemMail &mail) const;
    QString program() const;

private:
    QStringList m_command;
};
