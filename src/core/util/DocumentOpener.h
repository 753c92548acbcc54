#pragma once
// Opens a program or document the way the shell's "open" does, for ShellOpenFile: "EXCEL.EXE"
// stands for the configured spreadsheet program (the desktop's opener when none is set), and
// start failures come back as the shell's error codes, the serious ones raised with their
// Portuguese message.
#include "core/util/AppError.h"

#include <QString>
#include <QStringList>

class DocumentOpenError : public AppError
{
public:
    DocumentOpenError(int code, const QString &message) : AppError(message), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

class DocumentOpener
{
public:
    // Any result above this one is a success, as the shell counts.
    static constexpr int Started = 42;

    // spreadsheetProgram: a command line (program and leading arguments); empty for xdg-open.
    explicit DocumentOpener(QString spreadsheetProgram = QString());

    // Returns the start's code; raises DocumentOpenError for the codes that have a message.
    int ShellOpenFile(const QString &AFileName, const QString &AParams, const QString &ADefaultDir) const;

    // The parameter text handed on: quoted when the file is the spreadsheet program.
    static QString parameterText(const QString &fileName, const QString &params);
    // The message of a code, empty for codes that are only returned.
    static QString messageFor(int code);

private:
    struct Launch {
        QString program;
        QStringList arguments;
    };
    Launch launchFor(const QString &fileName, const QString &paramText) const;
    static int startFailure(const QString &program);
    int start(const Launch &launch, const QString &dir) const;

    QString m_spreadsheet;
};
