#pragma once

#include "MonitorData.h"
#include "ShellFixture.h"

#include "ui/main/TFMain.h"
#include "ui/monitor/TFGestaoRondas.h"

#include <memory>

// A started and logged-in main window on a test database, and monitoring windows opened from its
// menu as a user opens them.
class MonitorFixture
{
public:
    explicit MonitorFixture(const ConnectionParams &params);

    // The group's installation, made on first use; the user Ana may log in to it.
    int installation(const QString &name);
    // Starts the main window and logs in; false when that failed. The spreadsheet program and the
    // mail composer are the given commands.
    bool start(const QString &spreadsheetProgram = QStringLiteral("true"),
               const QString &mailComposer = QString());
    // Selects the installation in the main window and opens a monitoring window for it (menu code 1).
    TFGestaoRondas *open(int installationIndex = 0);

    // A small JPEG picture, as a control photo.
    static QByteArray jpeg();

    ShellFixture db;
    MonitorData data;
    std::unique_ptr<TFMain> main;

private:
    int m_group = 0;
};
