#pragma once

#include "core/util/AppError.h"

// An error that the database or the data layer reports: the message is the server's or the
// driver's own text, shown to the user as it stands.
class DbError : public AppError
{
public:
    using AppError::AppError;
};
