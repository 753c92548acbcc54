/*
 * Maps a link's Estado to the list's text and gives the editor's choices, where the item at index
 * k is the text for value k.
 */
#include "core/users/UserProfile.h"

QString UserProfile::listText(int estado)
{
    switch (estado) {
    case ForaDeServico:
        return QStringLiteral("fora serv.");
    case EmServico:
        return QStringLiteral("serviço");
    case Administrador:
        return QStringLiteral("admnistrador");
    // Any other value, such as 3 or -1, gives an empty text.
    default:
        return {};
    }
}

QStringList UserProfile::choices()
{
    return {QStringLiteral("fora de serviço"), QStringLiteral("em serviço"), QStringLiteral("administrador")};
}
