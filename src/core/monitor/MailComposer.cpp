/*
 * Splits the composer setting into a program and leading arguments, then builds one of two
 * argument forms chosen by the program's file name and starts the program without waiting.
 * Thunderbird gets a single -compose argument with an HTML body; every other program gets the
 * xdg-email options with the plain body.
 */
#include "core/monitor/MailComposer.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

// A setting of only spaces also falls back to xdg-email; splitCommand handles quotes in the
// setting.
MailComposer::MailComposer(QString setting)
    : m_command(QProcess::splitCommand(setting.trimmed().isEmpty() ? QStringLiteral("xdg-email") : setting))
{
}

QString MailComposer::program() const
{
    // Empty when the setting splits into no words, and compose then starts nothing.
    return m_command.value(0);
}

MailComposer::Kind MailComposer::kind() const
{
    // Only the file name is tested, so a folder named after the program does not count.
    return QFileInfo(program()).fileName().contains(QLatin1String("thunderbird"), Qt::CaseInsensitive)
               ? Kind::Thunderbird
               : Kind::XdgEmail;
}

namespace
{
// Thunderbird's -compose values are quoted with single quotes and cannot carry one.
QString quoted(QString value)
{
    // Each ' becomes a typographic apostrophe (U+2019), so "it's" is passed as 'it’s'.
    return QLatin1Char('\'') + value.replace(QLatin1Char('\''), QChar(0x2019)) + QLatin1Char('\'');
}
} // namespace

MailComposer::Launch MailComposer::launchFor(const ProblemMail &mail) const
{
    Launch launch{program(), m_command.mid(1)};
    if (kind() == Kind::Thunderbird) {
        QStringList fields{QStringLiteral("to=") + quoted(mail.recipient),
                           QStringLiteral("subject=") + quoted(mail.subject),
                           QStringLiteral("body=") + quoted(mail.htmlBody()), QStringLiteral("format=html")};
        if (!mail.attachment.isEmpty())
            fields << QStringLiteral("attachment=") + quoted(QUrl::fromLocalFile(mail.attachment).toString());
        // All fields go in one argument, joined by commas.
        launch.arguments << QStringLiteral("-compose") << fields.join(QLatin1Char(','));
        return launch;
    }
    launch.arguments << QStringLiteral("--subject") << mail.subject << QStringLiteral("--body")
                     << mail.plainBody();
    if (!mail.attachment.isEmpty())
        launch.arguments << QStringLiteral("--attach") << mail.attachment;
    // The recipient comes last, after all the options.
    launch.arguments << mail.recipient;
    return launch;
}

bool MailComposer::compose(const ProblemMail &mail) const
{
    const Launch launch = launchFor(mail);
    return !launch.program.isEmpty() && QProcess::startDetached(launch.program, launch.arguments);
}
