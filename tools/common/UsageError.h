#pragma once

#include "core/util/AppError.h"

// A tool's command line refused before anything is tried: a missing or malformed argument. The
// tool ends with exit code 2, like a setting it cannot use (SettingsError).
class UsageError : public AppError
{
public:
    using AppError::AppError;
};
