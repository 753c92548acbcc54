/*
 * Reads the program's command line with QCommandLineParser: the constructor adds --help, --version
 * and the setting options, parses, and then answers help or version, refuses stray arguments, or
 * reads the settings. The static helpers let another program build its own parser with the same
 * setting options and refusal texts, and settingsFrom() turns the options given into overrides for
 * AppSettings::read.
 */
#include "core/session/CommandLine.h"

#include "core/session/SettingOption.h"
#include "core/session/SettingsError.h"

#include <QCommandLineParser>

namespace
{

constexpr const char *Program = "rondas";

} // namespace

QString CommandLine::version()
{
    return QStringLiteral("%1 %2").arg(QLatin1String(Program), QStringLiteral(RONDAS_VERSION));
}

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Rondas: gestão de rondas.\nFicheiro de configuração: %1")
                                         .arg(AppSettings::defaultIniPath()));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Mostra esta ajuda e termina."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Mostra a versão e termina."));
    parser.addOptions({help, version});
    addSettingOptions(parser);

    // A parse failure throws before --help is looked at, so an unknown option beside --help is
    // still refused.
    if (!parser.parse(arguments))
        throw SettingsError(refusedText(parser, QLatin1String(Program)));
    // Help and version end here, so no settings are read and a bad INI file cannot block them.
    if (parser.isSet(help)) {
        m_request = Request::Help;
        // Replaces the placeholder the parser's help may carry for the program's name.
        m_text = helpText(parser).replace(QStringLiteral("<executable_name>"), QLatin1String(Program));
        return;
    }
    if (parser.isSet(version)) {
        m_request = Request::Version;
        m_text = CommandLine::version() + QLatin1Char('\n');
        return;
    }
    // Checked after help and version, so extra arguments only matter when the program is to run.
    if (!parser.positionalArguments().isEmpty())
        throw SettingsError(unexpectedText(parser, QLatin1String(Program)));

    m_settings = settingsFrom(parser);
}

namespace
{

QString invalidText(const QString &what, const QString &program)
{
    return QStringLiteral("Linha de comandos inválida: %1. As opções permitidas são as que %2 --help mostra.")
        .arg(what, program);
}

} // namespace

QString CommandLine::refusedText(const QCommandLineParser &parser, const QString &program)
{
    // An unknown option is named with two dashes whatever the user typed; other failures, such as
    // a missing value, use the parser's own text.
    const QStringList unknown = parser.unknownOptionNames();
    return invalidText(unknown.isEmpty()
                           ? parser.errorText()
                           : QStringLiteral("opção desconhecida --%1").arg(unknown.constFirst()),
                       program);
}

QString CommandLine::unexpectedText(const QCommandLineParser &parser, const QString &program)
{
    const QStringList extra = parser.positionalArguments();
    return extra.isEmpty()
               ? QString()
               : invalidText(QStringLiteral("argumento inesperado \"%1\"").arg(extra.constFirst()), program);
}

QString CommandLine::helpText(const QCommandLineParser &parser)
{
    // The parser's own headings are English unless Qt's translations are loaded, and a program
    // that answers --help on a bare terminal loads none.
    return parser.helpText()
        .replace(QStringLiteral("Usage: "), QStringLiteral("Utilização: "))
        .replace(QStringLiteral("\nOptions:\n"), QStringLiteral("\nOpções:\n"))
        .replace(QStringLiteral("\nArguments:\n"), QStringLiteral("\nArgumentos:\n"))
        .replace(QStringLiteral("[options]"), QStringLiteral("[opções]"));
}

void CommandLine::addSettingOptions(QCommandLineParser &parser, Settings which)
{
    // --config carries the default INI path as its default, so value() always has a path while
    // isSet() tells whether the user named one.
    parser.addOption({QStringLiteral("config"), QStringLiteral("Ficheiro de configuração a ler."),
                      QStringLiteral("ficheiro"), AppSettings::defaultIniPath()});
    // DatabaseOnly adds just the options whose isDatabase() is true.
    for (const SettingOption &o : SettingOption::all())
        if (which == Settings::All || o.isDatabase())
            parser.addOption({QLatin1String(o.name), QString::fromUtf8(o.help), QStringLiteral("valor")});
}

AppSettings CommandLine::settingsFrom(const QCommandLineParser &parser, Settings which)
{
    QList<AppSettings::Value> overrides;
    // Only options the user set become overrides, in SettingOption::all()'s order, each with its
    // option name in the origin.
    for (const SettingOption &o : SettingOption::all())
        if ((which == Settings::All || o.isDatabase()) && parser.isSet(QLatin1String(o.name)))
            overrides << AppSettings::Value{
                QLatin1String(o.key), parser.value(QLatin1String(o.name)),
                QStringLiteral("--%1 na linha de comandos").arg(QLatin1String(o.name))};
    const QString config = QStringLiteral("config");
    // A named --config must exist; the default may be missing.
    return AppSettings::read(parser.value(config), parser.isSet(config), overrides);
}
