/*
 * Loads the workstation's scope through the shared query, closing it before each statement and
 * again after reading, so the caller always gets it back closed. installation reads one row by
 * key. group reads the group's name, then its installations sorted by upper-cased name, and fills
 * ids and names side by side.
 */
#include "core/session/ScopeLoader.h"

#include "core/db/Query.h"

InstallationScope ScopeLoader::installation(int id)
{
    InstallationScope scope;
    m_query.close();
    m_query.sql().clear();
    m_query.sql() << QStringLiteral("Select * from Instalacao Where ( IdRegInst = :PAR_ID_APLIC) ");
    m_query.setParam(QStringLiteral("PAR_ID_APLIC"), id);
    m_query.open();
    // total is 1 even when no row is found; found then stays false and both lists stay empty.
    scope.total = 1;
    if (!m_query.isEmpty()) {
        scope.found = true;
        scope.names << m_query.value(QStringLiteral("NomeInstalacao")).toString();
        scope.ids << id;
    }
    m_query.close();
    return scope;
}

InstallationScope ScopeLoader::group(int id)
{
    InstallationScope scope;
    m_query.close();
    m_query.sql().clear();
    m_query.sql() << QStringLiteral("Select * from Grupo Where IdRegGrp = :PAR_ID_GRP");
    m_query.setParam(QStringLiteral("PAR_ID_GRP"), id);
    m_query.open();
    // An unknown group gives found false, total 0 and empty lists, and the installation query is
    // never run.
    if (m_query.isEmpty()) {
        m_query.close();
        return scope;
    }
    scope.found = true;
    scope.groupName = m_query.value(QStringLiteral("NomeGrupo")).toString();
    m_query.close();

    m_query.sql().clear();
    m_query.sql() << QStringLiteral("Select * from Instalacao, GrpInst Where ( ApGrp = :PAR_ID_GRP) ")
                  << QStringLiteral("AND (IdRegInst = ApInst) ")
                  << QStringLiteral("Order By Upper(NomeInstalacao) asc");
    m_query.setParam(QStringLiteral("PAR_ID_GRP"), id);
    m_query.open();
    for (int row = 0; row < m_query.recordCount(); ++row) {
        // Both lists are appended in the same pass, so ids[k] stays paired with names[k].
        scope.ids << m_query.valueAt(row, QStringLiteral("IdRegInst")).toInt();
        scope.names << m_query.valueAt(row, QStringLiteral("NomeInstalacao")).toString();
    }
    // total counts the rows returned, e.g. 3 for a group with three installations, and 0 for a
    // group without any.
    scope.total = m_query.recordCount();
    m_query.close();
    return scope;
}
