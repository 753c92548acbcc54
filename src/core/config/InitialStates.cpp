/*
 * Creates an installation's initial states inside one transaction, and only when the installation
 * has none yet.
 */
#include "core/config/InitialStates.h"

#include "core/db/BatchInsert.h"
#include "core/db/SqlRunner.h"
#include "core/db/Transaction.h"

int InitialStates::ensure(Connection &connection, int installation)
{
    Transaction transaction(connection);
    {
        QSqlQuery existing = SqlRunner::run(
            connection,
            QStringLiteral("Select Count(*) from RondasEstado Where ApIdInstalacao = :PAR_ID_INST"),
            {{QStringLiteral("PAR_ID_INST"), installation}});
        // Any state already there, however many, means nothing is created and 0 is returned.
        if (existing.next() && existing.value(0).toInt() > 0)
            return 0;
    }
    // The five columns line up with the five values of each add below: installation, Activo 0,
    // Avisos "Reserva", EnvioEMail 0 and an empty address.
    BatchInsert insert(connection, QStringLiteral("RondasEstado"),
                       {QStringLiteral("ApIdInstalacao"), QStringLiteral("Activo"), QStringLiteral("Avisos"),
                        QStringLiteral("EnvioEMail"), QStringLiteral("EmailDeAviso")});
    // The keys follow the order of creation, which is the order the list shows.
    for (int i = 0; i < count; ++i)
        insert.add({installation, 0, QStringLiteral("Reserva"), 0, QString(QLatin1String(""))});
    transaction.commit();
    // Reached only after the commit, so the count returned is the number of rows written.
    return count;
}
