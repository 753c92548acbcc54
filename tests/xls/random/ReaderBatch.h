#pragma once
// Saved workbooks and what the model expects of them, gathered in a folder and read back a
// batch at a time by random_check.py (xlrd, ssconvert and the check of regenerated offsets):
// one reader process for many workbooks.
#include <QStringList>
#include <QTemporaryDir>
#include <map>

class ReaderBatch
{
public:
    // With `keepIn`, the workbooks stay in that folder after the check.
    explicit ReaderBatch(const QString &keepIn = QString());
    void add(const QString &name, const QByteArray &workbook, const QByteArray &expectJson);
    int size() const { return int(m_names.size()); }
    // The readers' differences by workbook name; the batch is empty afterwards.
    std::map<QString, QStringList> check();

private:
    QTemporaryDir m_tmp;
    QString m_dir;
    bool m_keep = false;
    QStringList m_names;
};
