/*
 * Wraps one QCommandLineParser for a tool. The constructor registers help, version and the
 * database-only setting options. parse turns a parser failure or leftover positional text into
 * UsageError, and answered then prints help or version so the caller can stop. After that,
 * settings, integer and number read the parsed values and refuse bad ones by throwing. The static
 * members serve tools that keep a parser of their own (addCommonOptions, refuseUnparsed) or need
 * text for their messages (version, describe).
 */
#include "tools/common/ToolCommandLine.h"

#include "core/session/CommandLine.h"
#include "tools/common/UsageError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace
{

// Long option names, registered by addCommonOptions and looked up again by parse and answered; the
// short forms h and v share the same option.
const QString Help = QStringLiteral("help");
const QString Version = QStringLiteral("version");

// Refuses an option's value that did not read as a number (`ok` false) or lies outside [min, max].
template <typename T>
void requireWithin(const QString &name, const QString &given, bool ok, T value, T min, T max,
                   const QString &what)
{
    // ok must be tested apart from the range because a failed conversion yields 0, which a range
    // starting at 0 would accept. For example, --seed abc gives ok false and is refused, quoting
    // abc as given.
    if (!ok || value < min || value > max)
        throw UsageError(
            QStringLiteral("--%1 %2: tem de ser %3 de %4 a %5").arg(name, given, what).arg(min).arg(max));
}

} // namespace

ToolCommandLine::ToolCommandLine(const QString &description)
{
    m_parser.setApplicationDescription(description);
    addCommonOptions(m_parser);
}

void ToolCommandLine::addCommonOptions(QCommandLineParser &parser)
{
    parser.addOptions({{{QStringLiteral("h"), Help}, QStringLiteral("Mostra esta ajuda e termina.")},
                       {{QStringLiteral("v"), Version}, QStringLiteral("Mostra a versão e termina.")}});
    CommandLine::addSettingOptions(parser, CommandLine::Settings::DatabaseOnly);
}

void ToolCommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        refuseUnparsed(m_parser);
    // Leftover words are tolerated when help is asked, so the help still prints; otherwise the
    // message names the extra text.
    if (!m_parser.positionalArguments().isEmpty() && !m_parser.isSet(Help))
        throw UsageError(CommandLine::unexpectedText(m_parser, QCoreApplication::applicationName()));
}

void ToolCommandLine::refuseUnparsed(const QCommandLineParser &parser)
{
    throw UsageError(CommandLine::refusedText(parser, QCoreApplication::applicationName()));
}

bool ToolCommandLine::answered() const
{
    // Before the application exists, the parser knows no program name.
    if (m_parser.isSet(Help))
        std::fputs(qPrintable(CommandLine::helpText(m_parser).replace(QStringLiteral("<executable_name>"),
                                                                      QCoreApplication::applicationName())),
                   stdout);
    else if (m_parser.isSet(Version))
        std::printf("%s\n", qPrintable(version()));
    else
        return false;
    return true;
}

AppSettings ToolCommandLine::settings() const
{
    return CommandLine::settingsFrom(m_parser, CommandLine::Settings::DatabaseOnly);
}

void ToolCommandLine::refuseCreatingDemoDatabase(const ConnectionParams &params)
{
    // Only SQLite at exactly the embedded demo path is refused; any other driver, or any other
    // path string, passes.
    if (params.driver == QLatin1String("QSQLITE") && params.database == AppSettings::embeddedDatabasePath())
        throw UsageError(QStringLiteral("A base de dados de demonstração %1 é criada pelo programa no seu "
                                        "primeiro início. Indique outra base de dados em --database ou no "
                                        "ficheiro de configuração.")
                             .arg(params.database));
}

qint64 ToolCommandLine::integer(const QString &name, qint64 min, qint64 max) const
{
    bool ok = false;
    // trimmed lets a value such as " 20" read as 20, while the error still quotes the untrimmed
    // text. For example, --days 0 against [1, 36500] reads ok but is below min, so it is refused.
    const qint64 value = m_parser.value(name).trimmed().toLongLong(&ok);
    requireWithin(name, m_parser.value(name), ok, value, min, max, QStringLiteral("um número inteiro"));
    return value;
}

double ToolCommandLine::number(const QString &name, double min, double max) const
{
    bool ok = false;
    const double value = m_parser.value(name).trimmed().toDouble(&ok);
    requireWithin(name, m_parser.value(name), ok, value, min, max, QStringLiteral("um número"));
    return value;
}

QString ToolCommandLine::version()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), QStringLiteral(RONDAS_VERSION));
}

QString ToolCommandLine::describe(const ConnectionParams &params)
{
    // For SQLite the driver and the file's absolute path are shown; other drivers show driver
    // login@server:port/database. The password field is never read.
    if (params.driver == QLatin1String("QSQLITE"))
        return params.driver + QLatin1Char(' ') + QFileInfo(params.database).absoluteFilePath();
    return QStringLiteral("%1 %2@%3:%4/%5")
        .arg(params.driver, params.login, params.server)
        .arg(params.port)
        .arg(params.database);
}
