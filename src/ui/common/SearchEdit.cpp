/*
 * Builds a search box whose case-insensitive completer reads a history model owned by the box. The
 * clear action empties the text and emits cleared. remember puts each new trimmed text at the
 * front of that history.
 */
#include "ui/common/SearchEdit.h"

#include "ui/common/CharacterLimit.h"

#include <QAction>
#include <QCompleter>
#include <QStringListModel>
#include <QStyle>

SearchEdit::SearchEdit(const QString &name, int maxLength, QWidget *parent)
    : QLineEdit(parent), m_history(new QStringListModel(this))
{
    setObjectName(name);
    // The maximum length counts whole characters rather than UTF-16 units.
    CharacterLimit::apply(this, maxLength);
    setPlaceholderText(QStringLiteral("???"));
    auto *completer = new QCompleter(m_history, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
    m_clear = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QLineEdit::TrailingPosition);
    m_clear->setObjectName(name + QStringLiteral("ClickBtn"));
    m_clear->setToolTip(QStringLiteral("Limpar"));
    connect(m_clear, &QAction::triggered, this, [this] {
        clear();
        emit cleared();
    });
}

void SearchEdit::remember()
{
    const QString typed = text().trimmed();
    QStringList texts = m_history->stringList();
    // Blank texts and texts already kept are ignored, so an older search keeps its place instead
    // of moving to the front.
    if (typed.isEmpty() || texts.contains(typed))
        return;
    texts.prepend(typed);
    m_history->setStringList(texts);
}
