#pragma once
// Runs check_workbook.py (xlrd and ssconvert) on a saved workbook against expectations.
#include <QJsonObject>
#include <QString>

class ReaderCheck
{
public:
    // Returns the readers' complaints, empty when both agree with `expect`.
    static QString run(const QString &workbook, const QJsonObject &expect);
};
