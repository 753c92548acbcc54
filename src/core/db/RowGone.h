#pragma once

#include "core/db/DbError.h"

// A write by key that found no row: another copy of the program removed the row, or the row that
// a new one refers to, after this one listed it. Nothing was written; the caller reloads its list.
// The connection is sound, so its error notification is not involved.
class RowGone : public DbError
{
public:
    RowGone()
        : DbError(QStringLiteral("O registo já não existe: foi apagado noutro posto. Nada foi gravado e a "
                                 "lista foi actualizada..."))
    {
    }
};
