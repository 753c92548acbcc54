/*
 * Builds JSON text by appending each chained call's output to one byte buffer. string escapes over
 * the UTF-8 bytes, and value picks its output by the QJsonValue's type; arrays go element by
 * element through value, and anything else, objects included, is written as null.
 */
#include "JsonText.h"
#include <QJsonArray>

JsonText &JsonText::string(const QString &s)
{
    m_out += '"';
    for (const char c : s.toUtf8()) {
        if (c == '"' || c == '\\') {
            m_out += '\\';
            m_out += c;
        } else if (uchar(c) < 0x20) {
            m_out += "\\u00";
            m_out += QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        } else {
            m_out += c;
        }
    }
    m_out += '"';
    return *this;
}

JsonText &JsonText::value(const QJsonValue &v)
{
    if (v.isString())
        return string(v.toString());
    if (v.isBool())
        return raw(v.toBool() ? "true" : "false");
    if (v.isDouble()) {
        // 17 significant digits are enough for the text to read back as the same double.
        m_out += QByteArray::number(v.toDouble(), 'g', 17);
        return *this;
    }
    if (v.isArray()) {
        m_out += '[';
        for (qsizetype i = 0; i < v.toArray().size(); ++i) {
            if (i > 0)
                m_out += ',';
            value(v.toArray().at(i));
        }
        m_out += ']';
        return *this;
    }
    return raw("null");
}
