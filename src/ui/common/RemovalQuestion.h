#pragma once

#include <QString>
#include <QtGlobal>

// The question asked before a removal, saying what goes with the row ("Remover o ponto Corredor
// Piso 1, as suas 229 leituras e 3 entradas de rotas?"); the windows ask it in JanelaSimNao, whose
// "Não" is the default, and remove nothing unless the answer is "SIM".
class RemovalQuestion
{
public:
    static QString point(const QString &desc, qint64 readings, qint64 routeEntries);
    static QString round(const QString &name, qint64 routeEntries);
    static QString routeEntry(const QString &desc, const QString &round);
    // otherLinks: the user stays linked elsewhere, so only his link to the scope goes.
    static QString user(const QString &name, bool groupScope, bool otherLinks);

private:
    // "1 leitura", "229 leituras".
    static QString counted(qint64 n, const char *one, const char *many);
};
