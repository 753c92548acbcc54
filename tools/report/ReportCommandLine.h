/*
 * Holds the parsed arguments of rondas-report. The constructor fills the parser, the command and
 * the help and version flags. The const getters then read option values by name when asked, so
 * each value is converted and checked only when it is requested.
 */
#pragma once

#include "core/session/AppSettings.h"
#include "core/session/CommandLine.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDateTime>

// The command line of rondas-report: the program's settings (INI file and its overrides), one
// command and its options. Bad arguments throw UsageError.
class ReportCommandLine
{
public:
    explicit ReportCommandLine(const QStringList &arguments);

    bool helpAsked() const { return m_help; }
    bool versionAsked() const { return m_version; }
    QString helpText() const { return CommandLine::helpText(m_parser); }

    QString command() const { return m_command; }
    AppSettings settings() const
    {
        // Only the database part of the settings comes from the options, as DatabaseOnly asks.
        return CommandLine::settingsFrom(m_parser, CommandLine::Settings::DatabaseOnly);
    }
    QString output() const;
    int number(const QString &name) const;
    QDate day(const QString &name, const QDate &otherwise) const;
    QDateTime moment(const QString &name) const;
    QString text(const QString &name) const { return m_parser.value(name); }
    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString templateFolder() const;

private:
    void addCommandOptions();
    [[noreturn]] void refuse(const QString &message) const;
    void checkRange(const QString &name, const QDate &day) const;

    QCommandLineParser m_parser;
    QString m_command;
    bool m_help = false;
    bool m_version = false;
};
