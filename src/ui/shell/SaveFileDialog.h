#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A save-file dialog: a default extension and one filter ("xls|*.xls": its description, then
// its pattern). Tests answer it through DialogSeam.
class SaveFileDialog : public QObject
{
    Q_OBJECT

public:
    SaveFileDialog(const QString &defaultExt, const QString &filter, QObject *parent);

    // Shows the dialog with the proposed full file name; true when the user accepted a name.
    bool Execute(QWidget *parent, const QString &proposed);
    QString FileName() const { return m_fileName; }

private:
    QString m_defaultExt;
    QString m_filter;
    QString m_fileName;
};
