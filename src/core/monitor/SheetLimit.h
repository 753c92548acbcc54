#pragma once

#include <QString>

// What a .xls sheet can take below an export's header rows, and the message for a list longer
// than that, given before any work starts.
class SheetLimit
{
public:
    static constexpr int SheetRows = 65536; // rows of a .xls sheet

    // The message for `rows` items of `what` ("A listagem", "A validação") when more than `most`
    // fit; empty when they fit.
    static QString tooMany(const QString &what, qint64 rows, qint64 most);
};
