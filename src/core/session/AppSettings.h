#pragma once

#include "core/compliance/RunRule.h"
#include "core/db/ConnectionParams.h"

#include <QString>
#include <QStringList>

enum class ScopeKind { None, Group, Installation };

// The workstation's settings: one INI file, each value overridable on the command line.
// With no database configured the program works on the embedded demo database.
// Every value is checked when read: a bad one raises SettingsError, never a silent default.
struct AppSettings {
    ConnectionParams connection;
    bool embedded = true;
    ScopeKind scopeKind = ScopeKind::Group;
    int scopeId = 1;            // the demo database's group
    QString spreadsheetProgram; // empty: the desktop's opener for the file
    QString mailComposer;       // empty: the desktop's mail client
    RunRule runRule;
    int liveIntervalSeconds = 30; // between two looks for new readings
    QString iniFile;

    // One value as read, before it is checked: `key` is the INI key ("database/port"), `origin`
    // says where it came from, for a refusal's message.
    struct Value {
        QString key;
        QString value;
        QString origin;
    };

    static QString defaultIniPath();
    static QString embeddedDatabasePath();
    // The INI file, then the overrides (the command line's) in order; every value checked.
    // A missing INI file gives the defaults unless `iniRequired` (a path the user named).
    // Throws SettingsError.
    static AppSettings read(const QString &iniPath, bool iniRequired, const QList<Value> &overrides = {});
};
