#pragma once
// JSON written straight into bytes, for documents too large to build as QJsonObject.
#include <QByteArray>
#include <QJsonValue>
#include <QString>

class JsonText
{
public:
    JsonText &raw(const char *text)
    {
        m_out += text;
        return *this;
    }
    JsonText &string(const QString &s);
    JsonText &value(const QJsonValue &v);
    QByteArray bytes() const { return m_out; }

private:
    QByteArray m_out;
};
