#pragma once

#include <QList>
#include <QString>

// The settings file read exactly as written, line by line: "[section]" opens a section, "key=value"
// gives a value that is everything after the first '=' (a password may hold ';', '\', quotes or
// '#'), and a line whose first character other than a space is ';' or '#' is a comment. A key
// given twice in one section, a line of no kind, or text that is not UTF-8 raises SettingsError
// naming the file and the line.
class IniFile
{
public:
    struct Entry {
        QString key; // "section/key", as written
        QString value;
        int line = 0; // counted from 1
    };

    static QList<Entry> read(const QString &path);
    static QList<Entry> parse(const QByteArray &bytes, const QString &path);
};
