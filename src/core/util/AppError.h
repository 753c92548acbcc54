#pragma once

#include <QString>
#include <stdexcept>

// The base of the application's own errors (the data layer's DbError among them): what() serves the default
// error display, message() keeps the Portuguese text intact (what() is only its UTF-8 bytes).
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
