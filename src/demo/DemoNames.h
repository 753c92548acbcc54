#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The names and texts of the demo data: plausible for security companies in Portugal, in
// European Portuguese, and within the widths of their columns.
class DemoNames
{
public:
    struct State {
        QString text;    // Avisos
        QString address; // EmailDeAviso, before the company's domain
        bool mail;       // EnvioEMail
        QStringList remarks;
    };
    struct User {
        QString name;
        QString password;
        int profile; // 0 out of service, 1 in service, 2 administrator
    };

    static QString group(int index);
    static QString domain(int group);
    // Installation names never repeat, however many are asked for.
    static QString installation(int index);
    // The points of the installation with the given index, in walking order.
    static QStringList points(int installation, int count);
    static const QList<State> &states();
    static QStringList rounds();
    static const QStringList &routineRemarks();
    static QList<User> groupUsers(int group);
    static QList<User> installationUsers();
    static QString mailbox(const QString &name);
};
