#pragma once

#include <QObject>
#include <QSet>

// Where the live pickup tells the open windows that installations received new readings; a
// monitoring window that shows today refreshes its list when its installation is among them.
class LiveReadings : public QObject
{
    Q_OBJECT

public:
    static LiveReadings &instance();

signals:
    void arrived(const QSet<int> &installations);
};
