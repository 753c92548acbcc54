#pragma once

#include <QList>
#include <QWidget>

class QMenu;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;

// The tab set of the child windows: one tab per window, each with a close button that closes
// its window, and a button whose menu (AdvPopupTabMDI) lists the open tabs. The windows fill the
// client area one at a time, maximised; each frees itself when it closes and its tab goes.
class MdiTabSet : public QWidget
{
    Q_OBJECT

public:
    MdiTabSet(QStackedWidget *client, QWidget *parent);

    // Takes the window as a new, current tab captioned with its title and, when given, the place
    // it works on, so that two windows of one kind for different installations are told apart.
    void add(QWidget *window, const QString &place = QString());
    // Closes every window, from the last tab to the first.
    void closeAll();
    QList<QWidget *> windows() const { return m_windows; }
    int count() const { return int(m_windows.size()); }
    QString tabText(int index) const;
    QWidget *currentWindow() const;

    QTabBar *tabBar() const { return m_tabs; }
    QMenu *AdvPopupTabMDI;

private:
    void closeTab(int index);
    void forgetWindow(QObject *window);
    void showTab(int index);
    void fillMenu();

    QStackedWidget *m_client;
    QTabBar *m_tabs;
    QToolButton *m_listButton;
    QList<QWidget *> m_windows;
    QList<QScrollArea *> m_pages; // m_pages[i] holds m_windows[i]
};
