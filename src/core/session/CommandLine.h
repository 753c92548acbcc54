#pragma once

#include "core/session/AppSettings.h"

#include <QStringList>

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

private:
    Request m_request = Request::Run;
    QString m_text;
    AppSettings m_settings;
};
