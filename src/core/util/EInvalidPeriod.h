#pragma once

#include "core/util/AppError.h"

// A DateDiff period code outside 1..7.
class EInvalidPeriod : public AppError
{
public:
    using AppError::AppError;
};
