#pragma once

#include "core/session/AppSettings.h"

#include <QStringList>

class QCommandLineParser;

// The program's command line, read before any window system is touched: --help and --version
// answer on a bare terminal, and the settings are read and checked before anything else starts.
class CommandLine
{
public:
    enum class Request { Run, Help, Version };

    // Throws SettingsError for an unknown option, a missing value or a bad setting.
    explicit CommandLine(const QStringList &arguments);

    Request request() const { return m_request; }
    // What --help or --version prints.
    QString text() const { return m_text; }
    // The settings to run with (Request::Run only).
    const AppSettings &settings() const { return m_settings; }

    static QString version();
    // The parser's help with its headings in Portuguese.
    static QString helpText(const QCommandLineParser &parser);
    // Why a command line is refused, said the same way by every program: what the parser could not
    // take (refusedText), or an argument that no option asked for (unexpectedText); empty when none.
    static QString refusedText(const QCommandLineParser &parser, const QString &program);
    static QString unexpectedText(const QCommandLineParser &parser, const QString &program);

    // For a program with options of its own (rondas-report): --config and every setting's option,
    // added before the parser runs; the settings read and checked after (throws SettingsError).
    enum class Settings { All, DatabaseOnly };
    static void addSettingOptions(QCommandLineParser &parser, Settings which = Settings::All);
    static AppSettings settingsFrom(const QCommandLineParser &parser, Settings which = Settings::All);

private:
    Request m_request = Request::Run;
    QString m_text;
    AppSettings m_settings;
};
