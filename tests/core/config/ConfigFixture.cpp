/*
 * Builds the rows that round configuration cases need and reads results back, all through the one
 * connection the fixture is given. Every row builder passes its table, key column and values to
 * insert, which hands them to TestRows::insertRow. The cases then pass each returned int as the
 * key of that row to later builders, such as entry and reading. count and column run a Query with
 * named parameters, and exec runs a Statement the same way. failWhen makes a trigger whose name
 * comes from the table and event, so a later stopFailing with the same two arguments drops exactly
 * that trigger.
 */
#include "ConfigFixture.h"

#include "TestRows.h"

#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/db/Statement.h"

#include <QDateTime>

// The int from TestRows::insertRow is returned unchanged, so every public builder returns whatever
// that helper reports for the row it wrote.
int ConfigFixture::insert(const QString &table, const QString &key, const QVariantMap &values)
{
    return TestRows::insertRow(m_connection, table, key, values);
}

// A new connection is made only when none is kept or the kept one points at another database.
// Other differences in the params do not replace it. A kept connection is returned even if a case
// closed it, so a case that closes it must reopen it. Assigning to kept destroys the previous
// connection.
Connection &ConfigFixture::reuse(std::unique_ptr<Connection> &kept, const ConnectionParams &params)
{
    if (!kept || kept->params().database != params.database) {
        kept = std::make_unique<Connection>();
        kept->setParams(params);
        // The connection is opened here, so the first case on a database already gets an open
        // connection.
        kept->open();
    }
    return *kept;
}

int ConfigFixture::installation(const QString &name)
{
    // One column is given, so the installation row carries only its name plus whatever the table
    // fills in itself.
    return insert(QStringLiteral("Instalacao"), QStringLiteral("IdRegInst"),
                  {{QStringLiteral("NomeInstalacao"), name}});
}

// activo defaults to 1, and cases pass 0 to make a point that searches and routes must leave out.
int ConfigFixture::point(int installation, const QString &description, int activo)
{
    return insert(QStringLiteral("RondasPonto"), QStringLiteral("IdReRdPnt"),
                  {{QStringLiteral("ApIdInstalacao"), installation},
                   {QStringLiteral("DescLocal"), description},
                   {QStringLiteral("Activo"), activo}});
}

int ConfigFixture::round(int installation, const QString &name, int tempo)
{
    return insert(QStringLiteral("RondaNome"), QStringLiteral("IdRegRdNome"),
                  {{QStringLiteral("ApIdInstalacao"), installation},
                   {QStringLiteral("NomeId"), name},
                   {QStringLiteral("Tempo"), tempo}});
}

// position defaults to 0, the same value the store's addRouteEntry gives a new entry.
int ConfigFixture::entry(int installation, int round, int point, int position)
{
    return insert(QStringLiteral("RondaPntValid"), QStringLiteral("IdRegRdPVal"),
                  {{QStringLiteral("ApIdInstalacao"), installation},
                   {QStringLiteral("ApNomeId"), round},
                   {QStringLiteral("ApPntRonda"), point},
                   {QStringLiteral("IdPos"), position}});
}

// Every reading gets the same fixed timestamp and CodigoErro 0, so readings differ only in their
// installation, point and round keys.
int ConfigFixture::reading(int installation, int point, int round)
{
    return insert(QStringLiteral("RondasHistorial"), QStringLiteral("IdRegRdHist"),
                  {{QStringLiteral("ApIdInstalacao"), installation},
                   {QStringLiteral("IdRondaPonto"), point},
                   {QStringLiteral("ApRondaNome"), round},
                   {QStringLiteral("DataPontoLido"), QDateTime(QDate(2026, 3, 2), QTime(10, 0))},
                   {QStringLiteral("CodigoErro"), 0}});
}

// Reads the first column of the first row. When there are no rows, QStringList::value(0) yields an
// empty string and toInt turns it into 0.
int ConfigFixture::count(const QString &sql, const QVariantMap &params)
{
    return column(sql, params).value(0).toInt();
}

// Each map entry is bound as a named parameter, and every row is read by the name of the query's
// first field.
QStringList ConfigFixture::column(const QString &sql, const QVariantMap &params)
{
    Query q(&m_connection);
    q.sql() << sql;
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QStringList out;
    for (int row = 0; row < q.recordCount(); ++row)
        out << q.valueAt(row, q.fields().first().name).toString();
    return out;
}

// Binds parameters the same way as column, but through a Statement, and reads no rows.
void ConfigFixture::exec(const QString &sql, const QVariantMap &params)
{
    Statement s(&m_connection);
    s.sql() << sql;
    for (auto it = params.begin(); it != params.end(); ++it)
        s.setParam(it.key(), it.value());
    s.execute();
}

namespace
{

// The result is lower-cased, so ("RondasPonto", "DELETE") gives "falha_rondasponto_delete". This
// is also the literal name ConfigStoreTest drops for the "perda" trigger.
QString triggerName(const QString &table, const QString &event)
{
    return QStringLiteral("falha_%1_%2").arg(table, event).toLower();
}

} // namespace

void ConfigFixture::stopFailing(const QString &table, const QString &event)
{
    // SQLite triggers are dropped by name alone, while the other backend needs the table and also
    // has a trigger function to drop.
    const bool sqlite = m_connection.dialect().driver() == QLatin1String("QSQLITE");
    exec(QStringLiteral("DROP TRIGGER %1%2")
             .arg(triggerName(table, event), sqlite ? QString() : QStringLiteral(" ON ") + table));
    // The function is dropped only after the trigger that calls it, because PostgreSQL refuses to
    // drop a function while a trigger still uses it.
    if (!sqlite)
        exec(QStringLiteral("DROP FUNCTION %1()").arg(triggerName(table, event)));
}

void ConfigFixture::failWhen(const QString &table, const QString &event, const QString &condition)
{
    const QString name = triggerName(table, event);
    if (m_connection.dialect().driver() == QLatin1String("QSQLITE")) {
        // On SQLite, one trigger with a WHEN clause is enough. RAISE(ABORT) makes the statement
        // that fired it fail.
        exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'falha "
                            "provocada'); END")
                 .arg(name, event, table, condition));
        return;
    }
    // A BEFORE row trigger in plpgsql that returns NULL silently skips the row. The function
    // therefore returns OLD for DELETE and NEW otherwise, so the row goes ahead whenever the
    // condition is false.
    const QString row = event == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
    exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN IF %2 THEN RAISE EXCEPTION 'falha "
                        "provocada'; END IF; RETURN %3; END $$ LANGUAGE plpgsql")
             .arg(name, condition, row));
    // The trigger is created after its function because it names that function in EXECUTE
    // FUNCTION.
    exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
             .arg(name, event, table));
}

void ConfigFixture::loseConnectionOnDelete(const QString &table)
{
    // The name comes from the event "perda", so it cannot collide with a failWhen trigger on the
    // same table.
    const QString name = triggerName(table, QStringLiteral("perda"));
    // pg_terminate_backend(pg_backend_pid()) ends the very session that is running the DELETE,
    // before any row is removed.
    exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN PERFORM "
                        "pg_terminate_backend(pg_backend_pid()); RETURN OLD; END $$ LANGUAGE plpgsql")
             .arg(name));
    exec(QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 FOR EACH ROW EXECUTE FUNCTION %1()")
             .arg(name, table));
}
