/*
 * Holds the fixed table of settings, each with its command-line name, INI key, help and kind, and
 * validates values by kind. byKey finds an entry by INI key, and accepts and allowed switch on the
 * same kinds, so a refusal can show a rejected value beside the text of what is allowed. The
 * numeric kinds go through inRange, which also hands back the parsed number.
 */
#include "core/session/SettingOption.h"

namespace
{

// The value is trimmed and parsed as 64-bit, so a value past int's range fails instead of
// wrapping. `number` is written only on success: " 30" for seconds gives 30, while "70000" for a
// port fails because it is above 65535.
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
    // The static list is built once on the first call, so the references from all() and the
    // pointers from byKey stay valid for the rest of the program.
    static const QList<SettingOption> list{
        {"driver", "database/driver", "Controlador da base de dados: QODBC (SQL Server), QPSQL ou QSQLITE.",
         K::Driver},
        {"server", "database/server", "Servidor da base de dados.", K::NonEmptyText},
        {"port", "database/port", "Porta TCP do servidor da base de dados.", K::Port},
        {"instance", "database/instance", "Nome da instância do SQL Server.", K::Text},
        {"database", "database/name", "Nome da base de dados (um ficheiro para QSQLITE).", K::NonEmptyText},
        {"login", "database/login", "Utilizador da base de dados.", K::Text},
        {"password", "database/password", "Palavra-passe da base de dados.", K::Text},
        {"timeout", "database/timeout", "Tempo máximo de ligação em segundos (1 a 3600).", K::Seconds},
        {"scope", "scope/kind", "Âmbito do posto: group, installation ou none.", K::ScopeKind},
        {"scope-id", "scope/id", "Identificador do grupo ou da instalação do âmbito.", K::ScopeId},
        {"spreadsheet", "programs/spreadsheet", "Programa que abre os livros gravados.", K::Text},
        {"mail", "programs/mail", "Programa que compõe o e-mail do problema.", K::Text},
        {"check-interval", "compliance/interval",
         "Segundos entre duas procuras de leituras novas (1 a 3600).", K::Seconds},
        {"fast-step", "compliance/fast-step",
         "Leituras de dois pontos mais próximas do que estes segundos são um passo rápido (1 a 3600).",
         K::Seconds},
        {"gap-without-time", "compliance/gap-without-time",
         "Minutos de pausa que terminam uma execução de uma ronda sem Tempo (1 a 1440).", K::Minutes},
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
    case Kind::Minutes:
        return QStringLiteral("um número inteiro de minutos de 1 a 1440");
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
        // The driver is trimmed and compared without regard to case, so "qpsql " is accepted; no
        // number is written.
        return QStringList{QStringLiteral("QODBC"), QStringLiteral("QPSQL"), QStringLiteral("QSQLITE")}
            .contains(value.trimmed(), Qt::CaseInsensitive);
    case Kind::Port:
        // Empty: no port, so that SQL Server's browser names the instance's.
        if (value.trimmed().isEmpty()) {
            if (number)
                *number = 0;
            return true;
        }
        // Only an empty value means no port; "0" is refused.
        return inRange(value, 1, 65535, number);
    case Kind::Seconds:
        // 0 would mean waiting for ever on a server that never answers.
        return inRange(value, 1, 3600, number);
    case Kind::Minutes:
        return inRange(value, 1, 1440, number);
    case Kind::ScopeKind:
        // The scope kind is matched like the driver, so "Group" is accepted.
        return QStringList{QStringLiteral("group"), QStringLiteral("installation"), QStringLiteral("none")}
            .contains(value.trimmed(), Qt::CaseInsensitive);
    case Kind::ScopeId:
        // The upper bound is int's maximum, so the cast in inRange never overflows.
        return inRange(value, 1, 2147483647, number);
    }
    return false;
}
