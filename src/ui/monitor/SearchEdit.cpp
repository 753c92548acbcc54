#include "ui/monitor/SearchEdit.h"

#include <QAction>
#include <QCompleter>
#include <QStringListModel>
#include <QStyle>

// A line edit whose clear action and completion history are owned by it; completion matches
// earlier texts ignoring case.
SearchEdit::SearchEdit(const QString &objectName, int maxLength, QWidget *parent)
    : QLineEdit(parent), m_history(new QStringListModel(this))
{
    setObjectName(objectName);
    setMaxLength(maxLength);
    setPlaceholderText(QStringLiteral("???"));
    auto *completer = new QCompleter(m_history, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
    QAction *clear = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), TrailingPosition);
    // The action gets the box's name plus "ClickBtn", so it too can be found by name.
    clear->setObjectName(objectName + QStringLiteral("ClickBtn"));
    connect(clear, &QAction::triggered, this, &SearchEdit::clickClearButton);
}

void SearchEdit::remember()
{
    const QString t = text().trimmed();
    QStringList entries = m_history->stringList();
    // Blank text and exact repeats (case-sensitive) are skipped; a new entry goes to the front, so
    // the newest comes first.
    if (!t.isEmpty() && !entries.contains(t)) {
        entries.prepend(t);
        m_history->setStringList(entries);
    }
}

void SearchEdit::clickClearButton()
{
    // The text is emptied before the signal, so receivers already see an empty box.
    clear();
    emit clearButtonClicked();
}
