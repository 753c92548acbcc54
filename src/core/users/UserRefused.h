#pragma once

#include "core/util/AppError.h"

// An operation on users that the logged-in user may not do, or whose input the editor would
// have refused: nothing is written.
class UserRefused : public AppError
{
public:
    using AppError::AppError;
};
