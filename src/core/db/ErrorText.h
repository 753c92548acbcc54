#pragma once

#include <QString>

class QSqlError;

// The text of a driver's error as the user reads it. A driver may quote the connection string it
// was given; the password field's value is then replaced, whatever the password is. Searching the
// text for the password itself would instead point at it: with "server" as password, "connection
// to **** at ..." tells it.
namespace ErrorText
{

QString of(const QSqlError &error);
// For an error that refuses a statement and leaves the connection sound (a database busy past
// the wait, or one that can only be read), what to tell the user; empty for any other error.
QString refusal(const QSqlError &error, int waitSeconds);
// `text` with the value of every PWD= or password= field replaced by "****".
QString withoutPassword(const QString &text);

} // namespace ErrorText
