#pragma once

#include <QString>

// A folder of the user's own (mode 0700) inside a shared temporary folder, for files that another
// local user must not replace or read: made when missing; one that is a link, belongs to another
// user or is open to others is refused with AppError.
class PrivateFolder
{
public:
    // The folder's path, ending with "/".
    static QString in(const QString &sharedFolder);
};
