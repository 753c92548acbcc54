#pragma once
// The one error type of the workbook engine: its message is a short Portuguese sentence
// that the application shows as is ("Modelo não encontrado: <path>").
#include <QString>
#include <stdexcept>

namespace xls
{

class XlsError : public std::runtime_error
{
public:
    explicit XlsError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace xls
