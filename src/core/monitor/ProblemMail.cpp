/*
 * Fills the mail from the problem table's address and subject, with placeholders for empty ones,
 * and renders the remark either as an escaped HTML paragraph or as plain text.
 */
#include "core/monitor/ProblemMail.h"

ProblemMail ProblemMail::make(const QString &address, const QString &subject, const QString &remark,
                              const QString &attachment)
{
    ProblemMail m;
    m.recipient = address.isEmpty() ? QLatin1String(PlaceholderAddress) : address;
    m.subject = subject.isEmpty() ? QStringLiteral("???") : subject;
    m.remark = remark;
    m.attachment = attachment;
    return m;
}

QString ProblemMail::htmlText(const QString &remark)
{
    QString out;
    // Escaped one character at a time: "a\r\nb" gives "a<BR>b".
    for (const QChar ch : remark) {
        if (ch == QLatin1Char('\n'))
            out += QStringLiteral("<BR>");
        else if (ch != QLatin1Char('\r'))
            out += QString(ch).toHtmlEscaped();
    }
    return out;
}

QString ProblemMail::htmlBody() const
{
    return QStringLiteral("<p style=\"font: 16px Arial, Helvetica, sans-serif; color: #154CA4;\">") +
           htmlText(remark) + QStringLiteral("</p>");
}

QString ProblemMail::plainBody() const
{
    QString body = remark;
    // Windows line ends "\r\n" become plain "\n".
    body.remove(QLatin1Char('\r'));
    return body;
}
