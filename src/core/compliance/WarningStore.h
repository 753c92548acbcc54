#pragma once

#include "core/compliance/Warning.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The warnings panel's rows and the keys already warned of, kept in a file of the workstation's
// user (the user's data folder) so that acknowledgements and removals survive a restart. Every
// change is written at once; the file is replaced whole, never left half written.
class WarningStore
{
public:
    // ~/.local/share/rondas/avisos.json, or the same file under XDG_DATA_HOME.
    static QString defaultPath();

    explicit WarningStore(const QString &path = defaultPath());

    // Reads the file; a missing or unreadable file gives an empty store.
    void load();
    const QList<Warning> &rows() const { return m_rows; }

    // Adds the warning unless its key was warned of before (even if removed since); true when added.
    bool add(const Warning &warning);
    // Adds those of `warnings` not warned of before and writes the file once; returns those added.
    QList<Warning> addAll(const QList<Warning> &warnings);
    void acknowledge(int row, const QString &user, const QDateTime &at);
    // Removes the acknowledged rows; returns how many.
    int removeAcknowledged();
    // Forgets the keys of removed warnings older than `before`, so that the file stays small.
    void forgetBefore(const QDateTime &before);

private:
    bool insert(const Warning &warning);
    void save() const;

    QString m_path;
    QList<Warning> m_rows;
    QHash<QString, QDateTime> m_removed; // key -> when it was about
    QSet<QString> m_keys;                // of the rows and the removed: a look-up, not a scan per warning
};
