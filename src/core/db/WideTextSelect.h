#pragma once

#include <QString>

// SQL Server through FreeTDS hands text to Qt as UTF-8 in a buffer of the column's declared width
// in characters, and Qt reads a value that does not fit as NULL: "Inês Conceição Gonçalves" in an
// NVARCHAR(25) comes back empty. Every selected text column of a known table ("NomeId",
// "RondaNome.NomeId", "RondaNome.NomeId AS NomeId_1") is therefore cast to three times its width,
// which holds the UTF-8 form of any text of its width, and keeps its name. Other items of the
// select list (expressions, counts, "*") and every other statement pass as they are.
class WideTextSelect
{
public:
    static QString widen(const QString &sql);
    // The widened form of one select-list item, or the item itself.
    static QString widenItem(const QString &item);
};
