#include "ui/common/NavigationBar.h"

#include "core/db/Query.h"
#include "ui/shell/ErrorDisplay.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

// Builds one navigation button per given name, pairing the names by position with the icons, tips
// and actions below. The four moves call the query directly and refresh calls the function the
// window passed. Every click goes through the error display.
NavigationBar::NavigationBar(Query *query, const QStringList &names, QWidget *parent,
                             std::function<void()> refresh)
    : QWidget(parent)
{
    const QList<QStyle::StandardPixmap> icons{QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                              QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward,
                                              QStyle::SP_BrowserReload};
    const QStringList tips{QStringLiteral("Primeiro"), QStringLiteral("Anterior"), QStringLiteral("Seguinte"),
                           QStringLiteral("Último"), QStringLiteral("Refrescar")};
    const QList<std::function<void()>> actions{[query] { query->first(); }, [query] { query->prior(); },
                                               [query] { query->next(); }, [query] { query->last(); },
                                               std::move(refresh)};
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The names decide how many buttons there are: four give no refresh button, and a fifth takes
    // the refresh action.
    for (int i = 0; i < names.size(); ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(names[i]);
        button->setIcon(style()->standardIcon(icons[i]));
        button->setToolTip(tips[i]);
        // Each lambda holds its own copy, since the actions list ends with the constructor.
        const std::function<void()> action = actions[i];
        connect(button, &QPushButton::clicked, this, [query, action, i] {
            // Moves do nothing on a closed query; refresh, at index Refresh, runs even then.
            if (i < Refresh && !query->isOpen())
                return;
            ErrorDisplay::run(action);
        });
        row->addWidget(button);
        // Kept in enum order, so button(which) looks them up by the Button value.
        m_buttons << button;
    }
    row->addStretch();
}
