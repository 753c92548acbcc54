#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// The problem table of a monitoring window (cArrayAvisos): turns a reading's problem code into the
// text and the warning address of its state. Entries 0 to 2 are "OK" with code 0; every state of
// the installation follows from entry 3 on, ordered by key, active or not, however many there are.
// Entry k (k >= 3) belongs to item k of the problem filter ("????", "OK", "<> OK", the states...).
class ProblemTable
{
public:
    struct Entry {
        int Id = 0;
        QString Txt = QStringLiteral("OK");
        QString EMail;
    };
    static constexpr int FirstState = 3;

    ProblemTable();
    // Reads the installation's states (RondasEstado) in key order.
    void load(Connection &connection, int idInstalacao);
    // Adds one state after the loaded ones (for callers that read the states themselves).
    void addState(int id, const QString &text, const QString &email);

    // The state's text (wantText) or address of a code; "OK" and no address for code 0; empty
    // for a code that names no loaded state.
    QString TextoAviso(int code, bool wantText) const;

    int count() const { return int(m_entries.size()); }
    const Entry &entry(int k) const { return m_entries[k]; }
    // The texts of the states in order, as the filter lists them after its three fixed items.
    QStringList stateTexts() const;

private:
    QList<Entry> m_entries;
};
