#pragma once

#include "core/util/AppError.h"

// A setting that cannot be used, from the INI file or the command line: the message names the
// setting, where it came from, its value and the values allowed. The program refuses to start on
// it, before any connection is tried.
class SettingsError : public AppError
{
public:
    using AppError::AppError;
};
