#pragma once

#include <QString>
#include <QStringList>

// A user's profile in a group or installation: the Estado of his link row.
class UserProfile
{
public:
    static constexpr int ForaDeServico = 0;
    static constexpr int EmServico = 1;
    static constexpr int Administrador = 2;

    static bool isValid(int estado) { return estado >= ForaDeServico && estado <= Administrador; }
    // The text of the user list's "perfil" column; empty for a value outside the three profiles.
    static QString listText(int estado);
    // The editor's choices, in the order of their values.
    static QStringList choices();
};
