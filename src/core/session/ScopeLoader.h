#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class Query;

// The workstation's scope as the database holds it: one installation, or a group with its
// installations sorted by upper-case name.
struct InstallationScope {
    bool found = false; // the installation or the group exists
    QString groupName;  // group scope only
    QStringList names;  // the list's items, in order
    QVector<int> ids;   // ids[k] belongs to names[k]
    int total = 0;      // installations that the scope query returned
};

// Reads a scope through the main window's query.
class ScopeLoader
{
public:
    explicit ScopeLoader(Query &query) : m_query(query) {}

    InstallationScope installation(int id);
    InstallationScope group(int id);

private:
    Query &m_query;
};
