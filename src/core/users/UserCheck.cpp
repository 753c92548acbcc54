/*
 * Checks the editor's input in a fixed order and returns the first failing message, or an empty
 * text.
 */
#include "core/users/UserCheck.h"

QString UserCheck::check(const UserData &user)
{
    if (user.nome.trimmed().isEmpty())
        return QStringLiteral("Introduza o nome...");
    if (user.password.isEmpty())
        return QStringLiteral("Introduza a palavra chave...");
    // The length is counted in QString units, so "abc" is refused and "ab c" passes. The maximum
    // lengths are not checked here.
    if (user.password.size() < MinPassword)
        return QStringLiteral("Palavra passe inferior a 4 digitos...");
    return {};
}
