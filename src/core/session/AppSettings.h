#pragma once

#include "core/db/ConnectionParams.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

enum class ScopeKind { None, Group, Installation };

// The workstation's settings: one INI file, each value overridable on the command line.
// With no database configured the program works on the embedded demo database.
struct AppSettings {
    ConnectionParams connection;
    bool embedded = true;
    ScopeKind scopeKind = ScopeKind::Group;
    int scopeId = 1;            // the demo database's group
    QString spreadsheetProgram; // empty: the desktop's opener for the file
    QString mailComposer;       // empty: the desktop's mail client
    QString iniFile;

    static QString defaultIniPath();
    static QString embeddedDatabasePath();
    // Reads the INI file (--config, else the default path) and applies the command line's
    // overrides. --help prints the options and the INI file's path and ends the program.
    static AppSettings fromCommandLine(const QStringList &arguments);
    // The same for a program with options of its own: addOptions() before the parser runs,
    // fromParser() after.
    static void addOptions(QCommandLineParser &parser);
    static AppSettings fromParser(const QCommandLineParser &parser);
    static AppSettings fromIni(const QString &path);
};
