/*
 * Writes the rows a test needs through one connection that this object opens on construction and
 * closes on destruction if it is still open. The named helpers pass table rows to insert, which
 * forwards to insertRow: a Query appends and posts the row, then reads back its key. Links between
 * rows and any other SQL go through exec, a parameterised Statement, and value reads one result
 * back through a Query.
 */
#include "TestRows.h"

#include "core/db/Query.h"
#include "core/db/Statement.h"

TestRows::TestRows(const ConnectionParams &params)
{
    connection.setParams(params);
    connection.open();
}

// The isOpen check means a connection the test already closed is not closed twice.
TestRows::~TestRows()
{
    if (connection.isOpen())
        connection.close();
}

int TestRows::insert(const QString &table, const QString &key, const QVariantMap &values)
{
    return insertRow(connection, table, key, values);
}

// Opens the table as an editable query, appends a row, sets each given column by name, posts it,
// then reads `key` from the posted row, so the returned number is the one stored for that row; a
// null or non-numeric key comes back as 0 from toInt.
int TestRows::insertRow(Connection &connection, const QString &table, const QString &key,
                        const QVariantMap &values)
{
    Query q(&connection);
    q.sql() << QStringLiteral("Select TOP 1 * from %1").arg(table);
    q.open();
    q.append();
    for (auto it = values.begin(); it != values.end(); ++it)
        q.setValue(it.key(), it.value());
    q.post();
    return q.value(key).toInt();
}

int TestRows::group(const QString &name)
{
    return insert(QStringLiteral("Grupo"), QStringLiteral("IdRegGrp"), {{QStringLiteral("NomeGrupo"), name}});
}

int TestRows::installation(const QString &name, int groupId)
{
    const int id = insert(QStringLiteral("Instalacao"), QStringLiteral("IdRegInst"),
                          {{QStringLiteral("NomeInstalacao"), name}});
    // A groupId of 0, the default, adds the installation without any GrpInst link.
    if (groupId)
        exec(QStringLiteral("INSERT INTO GrpInst (ApGrp, ApInst) VALUES (:PAR_GRP, :PAR_INST)"),
             {{QStringLiteral("PAR_GRP"), groupId}, {QStringLiteral("PAR_INST"), id}});
    return id;
}

int TestRows::user(const QString &name, const QString &password)
{
    return insert(QStringLiteral("Utilizadores"), QStringLiteral("IdRegUtiliz"),
                  {{QStringLiteral("NomeUtilizador"), name}, {QStringLiteral("Password"), password}});
}

void TestRows::linkGroup(int utilizador, int groupId, int estado)
{
    exec(QStringLiteral("INSERT INTO UtilizGrp (ApUtiliz, ApGrp, Estado) VALUES (:PAR_U, :PAR_G, :PAR_E)"),
         {{QStringLiteral("PAR_U"), utilizador},
          {QStringLiteral("PAR_G"), groupId},
          {QStringLiteral("PAR_E"), estado}});
}

void TestRows::linkInstallation(int utilizador, int installationId, int estado)
{
    exec(QStringLiteral("INSERT INTO UtilizInst (ApUtiliz, ApInst, Estado) VALUES (:PAR_U, :PAR_I, :PAR_E)"),
         {{QStringLiteral("PAR_U"), utilizador},
          {QStringLiteral("PAR_I"), installationId},
          {QStringLiteral("PAR_E"), estado}});
}

int TestRows::exec(const QString &sql, const QVariantMap &params)
{
    Statement s(&connection);
    s.sql() << sql;
    for (auto it = params.begin(); it != params.end(); ++it)
        s.setParam(it.key(), it.value());
    return s.execute();
}

QVariant TestRows::value(const QString &sql, const QVariantMap &params)
{
    Query q(&connection);
    q.sql() << sql;
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    // The isEmpty check comes first, so an empty result gives a null QVariant before any field is
    // looked up; otherwise the first field is read by its name in row 0.
    return q.isEmpty() ? QVariant() : q.valueAt(0, q.fields().first().name);
}
