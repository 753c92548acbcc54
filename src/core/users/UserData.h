#pragma once

#include <QString>

// What the editor gives for a user's row. The password is kept as typed: other programs read
// the column, so it is neither transformed nor trimmed, and it is never shown, logged or exported.
struct UserData {
    QString nome;
    QString password;
    QString email;
};
