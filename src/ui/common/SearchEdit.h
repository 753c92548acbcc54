#pragma once

#include <QLineEdit>

class QStringListModel;

// A search box: "???" while empty, completion from the texts searched before, and a clear button
// at its right end that empties the box and asks for the search again.
class SearchEdit : public QLineEdit
{
    Q_OBJECT

public:
    SearchEdit(const QString &name, int maxLength, QWidget *parent);

    // Keeps the current text in the completion history.
    void remember();
    QAction *clearButton() const { return m_clear; }

signals:
    void cleared();

private:
    QStringListModel *m_history;
    QAction *m_clear;
};
