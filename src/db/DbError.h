#pragma once

#include <QString>
#include <stdexcept>

// An error that the database or the data layer reports: the message is the server's or the
// driver's own text, shown to the user as it stands.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
