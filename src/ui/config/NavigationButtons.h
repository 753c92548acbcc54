#pragma once

#include <QWidget>

#include <functional>

class Query;
class QPushButton;

// The navigation of a list: first, prior, next and last move the query's cursor (at either end
// they do nothing); refresh runs what the list gives it.
class NavigationButtons : public QWidget
{
    Q_OBJECT

public:
    // names: the objectNames of first, prior, next, last and refresh.
    NavigationButtons(Query *query, const QStringList &names, std::function<void()> refresh, QWidget *parent);

    QPushButton *button(int index) const { return m_buttons.at(index); }

private:
    QList<QPushButton *> m_buttons;
};
