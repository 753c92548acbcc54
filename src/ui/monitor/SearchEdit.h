#pragma once

#include <QLineEdit>

class QStringListModel;

// A search box with its own clear button (which empties the text and reports the click, so that
// the list is loaded again), a grey prompt, and completion from the texts searched before.
class SearchEdit : public QLineEdit
{
    Q_OBJECT

public:
    SearchEdit(const QString &objectName, int maxLength, QWidget *parent);

    // Remembers the current text for completion.
    void remember();
    void clickClearButton();

signals:
    void clearButtonClicked();

private:
    QStringListModel *m_history;
};
