#pragma once

#include <QString>

// Ends a report run: its exit code and a message of one line.
struct ReportFailure {
    enum Code { Failed = 1, BadArguments = 2 };
    Code code;
    QString message;
};
