#pragma once

#include <QList>
#include <QString>

// One setting: its command-line option, its INI key, its help, and what values it allows.
struct SettingOption {
    enum class Kind { Text, NonEmptyText, Driver, Port, Seconds, Minutes, ScopeKind, ScopeId };

    const char *name; // command line: --name
    const char *key;  // INI: section/key
    const char *help; // UTF-8
    Kind kind;

    // The database's settings, the only ones a program without windows uses.
    bool isDatabase() const { return QLatin1String(key).startsWith(QLatin1String("database/")); }

    // The values allowed, as the refusal names them.
    QString allowed() const;
    // True when `value` is allowed; `number` receives it for the numeric kinds.
    bool accepts(const QString &value, int *number = nullptr) const;

    static const QList<SettingOption> &all();
    static const SettingOption *byKey(const QString &key);
};
