#pragma once

#include "core/util/AppError.h"

// A round configuration value that its dialog would have refused: nothing is written.
class ConfigRefused : public AppError
{
public:
    using AppError::AppError;
};
