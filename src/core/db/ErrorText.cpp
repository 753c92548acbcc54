#include "core/db/ErrorText.h"

#include <QRegularExpression>
#include <QSqlError>

namespace ErrorText
{

QString of(const QSqlError &error)
{
    const QString text = withoutPassword(error.text().trimmed());
    return text.isEmpty() ? QStringLiteral("Sem ligação ao servidor...") : text;
}

QString refusal(const QSqlError &error, int waitSeconds)
{
    // SQLite's result codes, PostgreSQL's SQLSTATEs, SQL Server's error numbers.
    static const QStringList busy{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("55P03"),
                                  QStringLiteral("1222")};
    static const QStringList readOnly{QStringLiteral("8"), QStringLiteral("25006"), QStringLiteral("3906")};
    const QString code = error.nativeErrorCode();
    if (busy.contains(code))
        return QStringLiteral("A base de dados está ocupada por outro programa há mais de %1 segundos: "
                              "nada foi gravado. Tente de novo daqui a pouco...")
            .arg(waitSeconds);
    if (readOnly.contains(code))
        return QStringLiteral("A base de dados só pode ser lida: nada foi gravado. Peça permissão de "
                              "escrita a quem a administra...");
    return {};
}

QString withoutPassword(const QString &text)
{
    // The value as ODBC writes it ({...} with "}}" inside), as libpq does ('...' with "\'" inside),
    // or bare up to the next ';' or space; a value cut short by the message runs to its end.
    static const QRegularExpression field(
        QStringLiteral(R"((\b(?:PWD|PASSWORD)\s*=\s*)(\{(?:[^}]|\}\})*\}?|'(?:[^'\\]|\\.)*'?|[^;\s]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    return out.replace(field, QStringLiteral("\\1****"));
}

} // namespace ErrorText
