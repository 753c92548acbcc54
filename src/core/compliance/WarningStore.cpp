/*
 * Keeps the warnings panel's rows and the keys already warned of in a JSON file. load() rebuilds
 * the rows, the removed keys and the key set from the file, and each public change then edits them
 * in memory and calls save() at once. Every new warning passes through insert(), which checks
 * m_keys, so a key already in a row or among the removed is refused. m_keys has to stay equal to
 * the keys of m_rows and m_removed together: load, insert and forgetBefore each keep it so.
 */
#include "core/compliance/WarningStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{

QString moment(const QDateTime &when)
{
    // An invalid moment is written as an empty string, and reading that back gives an invalid
    // QDateTime again, so an unacknowledged row stays unacknowledged.
    return when.isValid() ? when.toString(Qt::ISODateWithMs) : QString();
}

QDateTime momentOf(const QJsonValue &v)
{
    return QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
}

} // namespace

QString WarningStore::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("rondas/avisos.json"));
}

WarningStore::WarningStore(const QString &path) : m_path(path) {}

void WarningStore::load()
{
    // All three are cleared first so that a second load replaces the store instead of adding to
    // it; when the file cannot be opened the store stays empty.
    m_rows.clear();
    m_removed.clear();
    m_keys.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Text that is not a JSON object gives an empty object, and so an empty store.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue &v : root.value(QStringLiteral("rows")).toArray()) {
        const QJsonObject o = v.toObject();
        // The braces fill the fields in the order Warning declares them (key, when, text, module,
        // acknowledgedBy, acknowledgedAt).
        m_rows << Warning{
            o.value(QStringLiteral("key")).toString(),   momentOf(o.value(QStringLiteral("when"))),
            o.value(QStringLiteral("text")).toString(),  o.value(QStringLiteral("module")).toString(),
            o.value(QStringLiteral("ackBy")).toString(), momentOf(o.value(QStringLiteral("ackAt")))};
    }
    const QJsonObject removed = root.value(QStringLiteral("removed")).toObject();
    for (auto it = removed.begin(); it != removed.end(); ++it)
        m_removed.insert(it.key(), momentOf(it.value()));
    // The removed keys join the set too, so a warning removed before a restart is still not raised
    // again.
    for (const Warning &w : std::as_const(m_rows))
        m_keys.insert(w.key);
    for (auto it = m_removed.cbegin(); it != m_removed.cend(); ++it)
        m_keys.insert(it.key());
}

bool WarningStore::add(const Warning &warning)
{
    if (!insert(warning))
        return false;
    save();
    return true;
}

QList<Warning> WarningStore::addAll(const QList<Warning> &warnings)
{
    QList<Warning> added;
    for (const Warning &w : warnings)
        if (insert(w))
            added << w;
    if (!added.isEmpty())
        save();
    return added;
}

bool WarningStore::insert(const Warning &warning)
{
    // The key is recorded at once, so a second warning with the same key in one addAll batch is
    // refused as well.
    if (m_keys.contains(warning.key))
        return false;
    m_keys.insert(warning.key);
    m_rows << warning;
    return true;
}

void WarningStore::acknowledge(int row, const QString &user, const QDateTime &at)
{
    // The first acknowledgement keeps its user and time, and a row index out of range does
    // nothing.
    if (row < 0 || row >= m_rows.size() || m_rows[row].acknowledged())
        return;
    m_rows[row].acknowledgedBy = user;
    m_rows[row].acknowledgedAt = at;
    save();
}

int WarningStore::removeAcknowledged()
{
    int removed = 0;
    // Walks from the end so that removeAt does not shift the rows still to be checked.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i)
        if (m_rows[i].acknowledged()) {
            // The removed key keeps the moment the warning is about, not the moment it was
            // removed; forgetBefore compares against that moment.
            m_removed.insert(m_rows[i].key, m_rows[i].when);
            m_rows.removeAt(i);
            ++removed;
        }
    if (removed)
        save();
    return removed;
}

void WarningStore::forgetBefore(const QDateTime &before)
{
    const qsizetype count = m_removed.size();
    m_removed.removeIf([&](const auto &entry) {
        // An entry exactly at `before` is kept, and so is its key.
        if (entry.value() >= before)
            return false;
        // Once its key leaves m_keys, the same warning can be added again.
        m_keys.remove(entry.key());
        return true;
    });
    if (m_removed.size() != count)
        save();
}

void WarningStore::save() const
{
    QJsonArray rows;
    for (const Warning &w : m_rows)
        rows << QJsonObject{{QStringLiteral("key"), w.key},
                            {QStringLiteral("when"), moment(w.when)},
                            {QStringLiteral("text"), w.text},
                            {QStringLiteral("module"), w.module},
                            {QStringLiteral("ackBy"), w.acknowledgedBy},
                            {QStringLiteral("ackAt"), moment(w.acknowledgedAt)}};
    QJsonObject removed;
    for (auto it = m_removed.cbegin(); it != m_removed.cend(); ++it)
        removed.insert(it.key(), moment(it.value()));
    // Creates the data folder on first use so that QSaveFile can create the file.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // A warnings file that cannot be written costs the panel its memory, not the program its run.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(
        QJsonDocument(QJsonObject{{QStringLiteral("rows"), rows}, {QStringLiteral("removed"), removed}})
            .toJson(QJsonDocument::Compact));
    // commit() is what replaces the old file with the new one.
    file.commit();
}
