#pragma once

#include <QWidget>

#include <functional>

class Query;
class QPushButton;

// The navigation of a list: first, prior, next and last move the query's cursor (on a list not
// loaded yet, or at either end, they do nothing); refresh, where the bar has one, runs what the
// window gives it. Every button runs through the error display, so no failure leaves the event.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    enum Button { First, Prior, Next, Last, Refresh };

    // names: the objectNames of first, prior, next and last, and of refresh if refresh is given.
    NavigationBar(Query *query, const QStringList &names, QWidget *parent,
                  std::function<void()> refresh = {});

    QPushButton *button(Button which) const { return m_buttons.at(which); }

private:
    QList<QPushButton *> m_buttons;
};
