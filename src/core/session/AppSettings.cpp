#include "core/session/AppSettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace
{

struct Option {
    const char *name;
    const char *key;
    const char *help;
};

// Command-line option, INI key, and what it sets.
const Option options[] = {
    {"driver", "database/driver", "Database driver: QODBC (SQL Server), QPSQL or QSQLITE."},
    {"server", "database/server", "Database server host."},
    {"port", "database/port", "Database server TCP port."},
    {"instance", "database/instance", "SQL Server instance name."},
    {"database", "database/name", "Database name (a file for QSQLITE)."},
    {"login", "database/login", "Database login."},
    {"password", "database/password", "Database password."},
    {"timeout", "database/timeout", "Connection timeout in seconds."},
    {"scope", "scope/kind", "Workstation scope: group, installation or none."},
    {"scope-id", "scope/id", "Identifier of the scope's group or installation."},
    {"spreadsheet", "programs/spreadsheet", "Program that opens saved workbooks."},
    {"mail", "programs/mail", "Program that composes the problem e-mail."},
};

ScopeKind scopeKindOf(const QString &text)
{
    if (text.compare(QLatin1String("installation"), Qt::CaseInsensitive) == 0)
        return ScopeKind::Installation;
    if (text.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return ScopeKind::None;
    return ScopeKind::Group;
}

void apply(AppSettings &s, const QString &key, const QString &value)
{
    ConnectionParams &c = s.connection;
    if (key == QLatin1String("database/driver")) {
        c.driver = value.toUpper();
        s.embedded = false;
    } else if (key == QLatin1String("database/server"))
        c.server = value;
    else if (key == QLatin1String("database/port"))
        c.port = value.toInt();
    else if (key == QLatin1String("database/instance"))
        c.instance = value;
    else if (key == QLatin1String("database/name"))
        c.database = value;
    else if (key == QLatin1String("database/login"))
        c.login = value;
    else if (key == QLatin1String("database/password"))
        c.password = value;
    else if (key == QLatin1String("database/timeout"))
        c.timeoutSeconds = value.toInt();
    else if (key == QLatin1String("scope/kind"))
        s.scopeKind = scopeKindOf(value);
    else if (key == QLatin1String("scope/id"))
        s.scopeId = value.toInt();
    else if (key == QLatin1String("programs/spreadsheet"))
        s.spreadsheetProgram = value;
    else if (key == QLatin1String("programs/mail"))
        s.mailComposer = value;
}

void finish(AppSettings &s)
{
    if (s.embedded) {
        s.connection.driver = QStringLiteral("QSQLITE");
        if (s.connection.database == QLatin1String(ConnectionParams::DefaultDatabase))
            s.connection.database = AppSettings::embeddedDatabasePath();
    }
}

AppSettings readIni(const QString &path)
{
    AppSettings s;
    s.iniFile = path;
    QSettings ini(path, QSettings::IniFormat);
    for (const Option &o : options)
        if (ini.contains(QLatin1String(o.key)))
            apply(s, QLatin1String(o.key), ini.value(QLatin1String(o.key)).toString());
    return s;
}

} // namespace

QString AppSettings::defaultIniPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rondas/rondas.ini"));
}

QString AppSettings::embeddedDatabasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("rondas/RondasDemoGen.sqlite"));
}

AppSettings AppSettings::fromIni(const QString &path)
{
    AppSettings s = readIni(path);
    finish(s);
    return s;
}

AppSettings AppSettings::fromCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Rondas: gestão de rondas.\nSettings file: %1").arg(defaultIniPath()));
    parser.addHelpOption();
    addOptions(parser);
    parser.process(arguments);
    return fromParser(parser);
}

void AppSettings::addOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("config"), QStringLiteral("Settings file to read."),
                      QStringLiteral("file"), defaultIniPath()});
    for (const Option &o : options)
        parser.addOption({QLatin1String(o.name), QLatin1String(o.help), QStringLiteral("value")});
}

AppSettings AppSettings::fromParser(const QCommandLineParser &parser)
{
    AppSettings s = readIni(parser.value(QStringLiteral("config")));
    for (const Option &o : options)
        if (parser.isSet(QLatin1String(o.name)))
            apply(s, QLatin1String(o.key), parser.value(QLatin1String(o.name)));
    finish(s);
    return s;
}
