/*
 * Keeps three sequences at matching indexes: the tab bar's tabs, m_windows, and m_pages, the
 * scroll areas that hold the windows in the stacked client area. add appends to all three, and a
 * tab change shows the matching page through showTab. Closing never removes anything directly: the
 * window closes and deletes itself, and its destroyed signal reaches forgetWindow, which drops
 * that index from all three. The list button's menu is rebuilt from the tab texts each time it
 * opens.
 */
#include "ui/main/MdiTabSet.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

MdiTabSet::MdiTabSet(QStackedWidget *client, QWidget *parent)
    : QWidget(parent), AdvPopupTabMDI(new QMenu(this)), m_client(client), m_tabs(new QTabBar(this)),
      m_listButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("MDITab"));
    m_tabs->setObjectName(QStringLiteral("MDITabBar"));
    m_tabs->setTabsClosable(true);
    m_tabs->setExpanding(false);
    m_tabs->setDocumentMode(true);
    AdvPopupTabMDI->setObjectName(QStringLiteral("AdvPopupTabMDI"));
    m_listButton->setObjectName(QStringLiteral("BtListaTabs"));
    m_listButton->setArrowType(Qt::DownArrow);
    m_listButton->setToolTip(QStringLiteral("Janelas abertas"));
    m_listButton->setPopupMode(QToolButton::InstantPopup);
    m_listButton->setMenu(AdvPopupTabMDI);

    connect(m_tabs, &QTabBar::tabCloseRequested, this, &MdiTabSet::closeTab);
    connect(m_tabs, &QTabBar::currentChanged, this, &MdiTabSet::showTab);
    connect(AdvPopupTabMDI, &QMenu::aboutToShow, this, &MdiTabSet::fillMenu);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_tabs, 1);
    row->addWidget(m_listButton);
}

void MdiTabSet::add(QWidget *window, const QString &place)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A window that needs more room than the screen gives scrolls inside its tab instead of
    // making the main window larger than the screen.
    auto *page = new QScrollArea(m_client);
    page->setObjectName(QStringLiteral("PaginaJanela"));
    page->setFrameShape(QFrame::NoFrame);
    page->setWidgetResizable(true);
    page->setWidget(window);
    m_client->addWidget(page);
    m_windows << window;
    m_pages << page;
    // Example: the title " Rondas " with the place "Norte" gives "Rondas - Norte"; with no place,
    // the title is used untrimmed.
    const auto text = [place](const QString &title) {
        return place.isEmpty() ? title : title.trimmed() + QStringLiteral(" - ") + place;
    };
    const int index = m_tabs->addTab(text(window->windowTitle()));
    connect(window, &QObject::destroyed, this, &MdiTabSet::forgetWindow);
    connect(window, &QWidget::windowTitleChanged, this, [this, window, text](const QString &title) {
        // The index is looked up at each change because tabs closed before this one shift it.
        if (const int i = int(m_windows.indexOf(window)); i >= 0)
            m_tabs->setTabText(i, text(title));
    });
    // currentChanged fires only when the index moves, and the first tab is already current after
    // addTab, so the page is also shown directly.
    m_tabs->setCurrentIndex(index);
    showTab(index);
}

void MdiTabSet::closeAll()
{
    // A window that refuses to close keeps its tab.
    for (int i = count() - 1; i >= 0; --i)
        m_windows.at(i)->close();
}

QString MdiTabSet::tabText(int index) const
{
    return m_tabs->tabText(index);
}

QWidget *MdiTabSet::currentWindow() const
{
    return m_windows.value(m_tabs->currentIndex());
}

void MdiTabSet::closeTab(int index)
{
    if (QWidget *window = m_windows.value(index))
        window->close();
}

// The window is gone (it frees itself once closed): so is its tab.
void MdiTabSet::forgetWindow(QObject *window)
{
    // The widget part is already destroyed here, so the pointer is only compared and never used.
    const int index = int(m_windows.indexOf(static_cast<QWidget *>(window)));
    if (index < 0)
        return;
    m_windows.removeAt(index);
    // The page is an ancestor of the dying window, so it is deleted later rather than from inside
    // the window's destruction.
    m_pages.takeAt(index)->deleteLater();
    {
        // The dying window must not be shown or hidden: the client area drops it by itself.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->removeTab(index);
    }
    // Example: closing the current tab when it is the last of three leaves tab 1 current, and page
    // 1 is shown on the next pass of the event loop.
    QTimer::singleShot(0, this, [this] { showTab(m_tabs->currentIndex()); });
}

void MdiTabSet::showTab(int index)
{
    if (QScrollArea *page = m_pages.value(index))
        m_client->setCurrentWidget(page);
}

void MdiTabSet::fillMenu()
{
    AdvPopupTabMDI->clear();
    for (int i = 0; i < count(); ++i) {
        QAction *action = AdvPopupTabMDI->addAction(m_tabs->tabText(i));
        action->setCheckable(true);
        action->setChecked(i == m_tabs->currentIndex());
        connect(action, &QAction::triggered, this, [this, i] { m_tabs->setCurrentIndex(i); });
    }
}
