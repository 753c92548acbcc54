/*
 * Turns INI entries and command-line overrides into one AppSettings: every value becomes a Value
 * with its origin and goes through Reader::set in order, which checks it against its SettingOption
 * and applies it, and finish() then settles the database from which keys were given. A later value
 * of a key overwrites an earlier one, so the command line wins over the file; the first refused
 * value throws SettingsError and stops the reading.
 */
#include "core/session/AppSettings.h"

#include "core/session/IniFile.h"
#include "core/session/SettingOption.h"
#include "core/session/SettingsError.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace
{

ScopeKind scopeKindOf(const QString &text)
{
    // Any other text, empty included, is taken as Group.
    if (text.trimmed().compare(QLatin1String("installation"), Qt::CaseInsensitive) == 0)
        return ScopeKind::Installation;
    if (text.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return ScopeKind::None;
    return ScopeKind::Group;
}

// "database/port" read from a.ini gives "port na secção [database] de a.ini"; a key with no
// section is said to be at the start of the file.
QString iniOrigin(const QString &key, const QString &path)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral("%1 no início de %2").arg(key, path);
    return QStringLiteral("%1 na secção [%2] de %3").arg(key.mid(slash + 1), key.left(slash), path);
}

QString allKeys()
{
    QStringList keys;
    for (const SettingOption &o : SettingOption::all())
        keys << QLatin1String(o.key);
    return keys.join(QStringLiteral(", "));
}

// Applies checked values in turn and remembers which were given, for the checks that look at
// several of them.
class Reader
{
public:
    void set(const AppSettings::Value &v)
    {
        const SettingOption *option = SettingOption::byKey(v.key);
        if (!option)
            throw SettingsError(QStringLiteral("Definição desconhecida: %1. Definições permitidas: %2.")
                                    .arg(v.origin, allKeys()));
        int number = 0;
        // accepts() checks the text and gives through number the value apply() stores for port,
        // timeout and scope/id.
        if (!option->accepts(v.value, &number))
            throw SettingsError(QStringLiteral("Valor inválido para %1: \"%2\". Valores permitidos: %3.")
                                    .arg(v.origin, v.value, option->allowed()));
        const QString key = QLatin1String(option->key);
        // The option's own key is stored, so finish() can ask whether a key was given at all,
        // whatever its value, and name where database/driver came from.
        m_given.insert(key);
        m_origins.insert(key, v.origin);
        apply(key, v.value, number);
    }

    AppSettings finish()
    {
        // embedded stays true unless database/driver is given; while it is, the driver is forced
        // to QSQLITE and the demo file is used unless database/name names another.
        if (m_settings.embedded) {
            m_settings.connection.driver = QStringLiteral("QSQLITE");
            if (!m_given.contains(QStringLiteral("database/name")))
                m_settings.connection.database = AppSettings::embeddedDatabasePath();
        } else if (m_settings.connection.driver == QLatin1String("QSQLITE") &&
                   !m_given.contains(QStringLiteral("database/name"))) {
            // Otherwise a file named after the server's database would appear in the current folder.
            throw SettingsError(
                QStringLiteral("Falta o ficheiro da base de dados: com %1 = QSQLITE, indique o caminho do "
                               "ficheiro em name na secção [database] ou em --database.")
                    .arg(m_origins.value(QStringLiteral("database/driver"))));
        }
        return m_settings;
    }

    AppSettings &settings() { return m_settings; }

private:
    void apply(const QString &key, const QString &value, int number)
    {
        AppSettings &s = m_settings;
        ConnectionParams &c = s.connection;
        if (key == QLatin1String("database/driver")) {
            // Upper-cased so a driver written qsqlite still matches the QSQLITE test in finish().
            c.driver = value.trimmed().toUpper();
            s.embedded = false;
        } else if (key == QLatin1String("database/server"))
            c.server = value.trimmed();
        else if (key == QLatin1String("database/port"))
            c.port = number;
        else if (key == QLatin1String("database/instance"))
            c.instance = value.trimmed();
        else if (key == QLatin1String("database/name"))
            c.database = value.trimmed();
        else if (key == QLatin1String("database/login"))
            c.login = value;
        else if (key == QLatin1String("database/password"))
            c.password = value;
        else if (key == QLatin1String("database/timeout"))
            c.timeoutSeconds = number;
        else if (key == QLatin1String("scope/kind"))
            s.scopeKind = scopeKindOf(value);
        else if (key == QLatin1String("scope/id"))
            s.scopeId = number;
        else if (key == QLatin1String("programs/spreadsheet"))
            s.spreadsheetProgram = value;
        else if (key == QLatin1String("programs/mail"))
            s.mailComposer = value;
    }

    AppSettings m_settings;
    QSet<QString> m_given;
    QHash<QString, QString> m_origins;
};

QList<AppSettings::Value> iniValues(const QString &path, bool required)
{
    const QFileInfo file(path);
    // Without --config the default path may be absent, and the defaults stand.
    if (!file.exists()) {
        if (required)
            throw SettingsError(
                QStringLiteral("O ficheiro de definições %1 não existe. Indique em --config um "
                               "ficheiro que exista, ou omita --config.")
                    .arg(file.absoluteFilePath()));
        return {};
    }
    QList<AppSettings::Value> values;
    for (const IniFile::Entry &e : IniFile::read(path))
        values << AppSettings::Value{e.key, e.value, iniOrigin(e.key, path)};
    return values;
}

} // namespace

QString AppSettings::defaultIniPath()
{
    // Under the user's generic configuration folder, in a rondas subfolder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rondas/rondas.ini"));
}

QString AppSettings::embeddedDatabasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("rondas/RondasDemoGen.sqlite"));
}

AppSettings AppSettings::read(const QString &iniPath, bool iniRequired, const QList<Value> &overrides)
{
    Reader reader;
    for (const Value &v : iniValues(iniPath, iniRequired))
        reader.set(v);
    for (const Value &v : overrides)
        reader.set(v);
    AppSettings s = reader.finish();
    // Kept as given, whether or not the file existed.
    s.iniFile = iniPath;
    return s;
}
