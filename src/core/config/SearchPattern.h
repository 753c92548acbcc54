#pragma once

#include <QLocale>
#include <QString>

// The LIKE pattern of a search box, compared with the upper-cased column: the text upper-cased by
// the locale's rules, followed by "%" when it is one character (it matches the start), enclosed in
// "%" when it is longer (it matches anywhere). The text is used as typed: "%" and "_" in it stay
// wildcards. An empty text searches nothing: callers leave the condition out.
class SearchPattern
{
public:
    static QString like(const QString &typed, const QLocale &locale = QLocale());
};
