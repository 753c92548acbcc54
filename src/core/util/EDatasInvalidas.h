#pragma once

#include "core/util/AppError.h"

// An invalid day or month given to TLocData; the object that raised it keeps its previous date.
class EDatasInvalidas : public AppError
{
public:
    using AppError::AppError;
};
