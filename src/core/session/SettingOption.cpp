#include "core/session/SettingOption.h"

namespace
{

bool inRange(const QString &value, int min, int max, int *number)
{
    bool ok = false;
    const qlonglong n = value.trimmed().toLongLong(&ok);
    if (!ok || n < min || n > max)
        return false;
    if (number)
        *number = int(n);
    return true;
}

} // namespace

const QList<SettingOption> &SettingOption::all()
{
    using K = Kind;
    static const QList<SettingOption> list{
        {"driver", "database/driver", "Database driver: QODBC (SQL Server), QPSQL or QSQLITE.", K::Driver},
        {"server", "database/server", "Database server host.", K::NonEmptyText},
        {"port", "database/port", "Database server TCP port.", K::Port},
        {"instance", "database/instance", "SQL Server instance name.", K::Text},
        {"database", "database/name", "Database name (a file for QSQLITE).", K::NonEmptyText},
        {"login", "database/login", "Database login.", K::Text},
        {"password", "database/password", "Database password.", K::Text},
        {"timeout", "database/timeout", "Connection timeout in seconds (1 to 3600).", K::Seconds},
        {"scope", "scope/kind", "Workstation scope: group, installation or none.", K::ScopeKind},
        {"scope-id", "scope/id", "Identifier of the scope's group or installation.", K::ScopeId},
        {"spreadsheet", "programs/spreadsheet", "Program that opens saved workbooks.", K::Text},
        {"mail", "programs/mail", "Program that composes the problem e-mail.", K::Text},
    };
    return list;
}

const SettingOption *SettingOption::byKey(const QString &key)
{
    for (const SettingOption &o : all())
        if (key.compare(QLatin1String(o.key), Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

QString SettingOption::allowed() const
{
    switch (kind) {
    case Kind::Text:
        return QStringLiteral("qualquer texto");
    case Kind::NonEmptyText:
        return QStringLiteral("um texto não vazio");
    case Kind::Driver:
        return QStringLiteral("QODBC (SQL Server), QPSQL (PostgreSQL) ou QSQLITE (ficheiro SQLite)");
    case Kind::Port:
        return QStringLiteral("um número inteiro de 1 a 65535, ou vazio (a instância pelo seu nome)");
    case Kind::Seconds:
        return QStringLiteral("um número inteiro de segundos de 1 a 3600");
    case Kind::ScopeKind:
        return QStringLiteral("group, installation ou none");
    case Kind::ScopeId:
        return QStringLiteral("um número inteiro de 1 a 2147483647");
    }
    return {};
}

bool SettingOption::accepts(const QString &value, int *number) const
{
    switch (kind) {
    case Kind::Text:
        return true;
    case Kind::NonEmptyText:
        return !value.trimmed().isEmpty();
    case Kind::Driver:
        return QStringList{QStringLiteral("QODBC"), QStringLiteral("QPSQL"), QStringLiteral("QSQLITE")}
            .contains(value.trimmed(), Qt::CaseInsensitive);
    case Kind::Port:
        // Empty: no port, so that SQL Server's browser names the instance's.
        if (value.trimmed().isEmpty()) {
            if (number)
                *number = 0;
            return true;
        }
        return inRange(value, 1, 65535, number);
    case Kind::Seconds:
        // 0 would mean waiting for ever on a server that never answers.
        return inRange(value, 1, 3600, number);
    case Kind::ScopeKind:
        return QStringList{QStringLiteral("group"), QStringLiteral("installation"), QStringLiteral("none")}
            .contains(value.trimmed(), Qt::CaseInsensitive);
    case Kind::ScopeId:
        return inRange(value, 1, 2147483647, number);
    }
    return false;
}
