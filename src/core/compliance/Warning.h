#pragma once

#include <QDateTime>
#include <QString>

// One row of the main window's warnings panel.
struct Warning {
    QString key;    // what it warns of, so that nothing is warned of twice ("late:3:1207")
    QDateTime when; // the moment it is about
    QString text;   // "descrição"
    QString module; // "modulo"
    QString acknowledgedBy;
    QDateTime acknowledgedAt;

    bool acknowledged() const { return acknowledgedAt.isValid(); }
    // "Rec": who acknowledged it and when, empty while it is not.
    QString acknowledgementText() const
    {
        if (!acknowledged())
            return {};
        return QStringLiteral("%1 %2").arg(acknowledgedBy,
                                           acknowledgedAt.toString(QStringLiteral("dd.MM hh:mm")));
    }
};
