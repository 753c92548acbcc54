#pragma once

#include <QString>
#include <QStringList>

// The statements of the round configuration lists, one piece per line, with their parameters.
// Every list is filtered on the installation (PAR_ID_INST); searches add their LIKE condition
// only when a text was typed.
class RoundConfigSql
{
public:
    static const QString installation; // PAR_ID_INST
    static const QString round;        // PAR_ID_RND, the round whose available points are listed
    static const QString routeRound;   // PAR_ID_NOME_ID, the round whose route is listed
    static const QString roundSearch;  // PAR_EdProcNomeId
    static const QString pointSearch;  // PAR_EdPntRDDescLocProc

    // The installation's states in creation order.
    static QStringList states();
    // Every point of the installation, active or not, by description.
    static QStringList points();
    // The installation's rounds by upper-cased name, searched when asked.
    static QStringList rounds(bool searched);
    // The active points of the installation not yet in the round's route, by description.
    static QStringList availablePoints(bool searched);
    // The round's entries whose point is active, joined with the point: by position, then
    // description.
    static QStringList route();
    // The row layout for appending a route entry.
    static QStringList routeEntry();
};
