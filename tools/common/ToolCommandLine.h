#pragma once

#include "core/db/ConnectionParams.h"
#include "core/session/AppSettings.h"

#include <QCommandLineParser>
#include <QStringList>

// The command line that the tools share with the program: -h/--help and -v/--version in
// Portuguese, and the database's settings read as the program reads them (the INI file named by
// --config, or the default one, then --driver, --server, --port, --instance, --database, --login,
// --password and --timeout over it). Refusals throw UsageError or SettingsError.
class ToolCommandLine
{
public:
    explicit ToolCommandLine(const QString &description);

    QCommandLineParser &parser() { return m_parser; }
    const QCommandLineParser &parser() const { return m_parser; }

    // Parses; an unknown option, a missing value or an argument left over throws UsageError.
    void parse(const QStringList &arguments);
    // Prints the help or the version when asked: true when the tool has nothing else to do.
    bool answered() const;
    // The database's settings, checked (throws SettingsError).
    AppSettings settings() const;

    // -h/--help, -v/--version and the database's settings, for a tool with a parser of its own.
    static void addCommonOptions(QCommandLineParser &parser);
    // For a parser that failed: UsageError naming the unknown option or the parser's reason.
    [[noreturn]] static void refuseUnparsed(const QCommandLineParser &parser);

    // Creating tables in the program's demo database would leave a file that the program refuses:
    // only the program creates it, filled and marked complete. Throws UsageError.
    static void refuseCreatingDemoDatabase(const ConnectionParams &params);

    // A whole number in [min, max]; otherwise UsageError naming the option and what it allows.
    qint64 integer(const QString &name, qint64 min, qint64 max) const;
    // A number in [min, max], decimals allowed.
    double number(const QString &name, double min, double max) const;

    // "rondas-schema 4.0": the program's name and the project's version, as rondas --version.
    static QString version();
    // Where a tool works, for its messages: never the password.
    static QString describe(const ConnectionParams &params);

private:
    QCommandLineParser m_parser;
};
