#include "ui/main/MenuWindows.h"

#include "ui/config/TFParametrizRondas.h"
#include "ui/shell/TFParametrizarAplicacao.h"

#include <map>

namespace
{

using Factory = QWidget *(*)(WindowHost &);

// The registration point of the menu's windows. Codes still to come:
//   1 TFGestaoRondas ("Gestao das Rondas "), 5 TFParUtilizadores ("Parametrizar utilizadores"),
//   7 TFGestaoRelatorios ("Relatórios").
const std::map<int, Factory> &factories()
{
    static const std::map<int, Factory> table = {
        {4, [](WindowHost &host) -> QWidget * { return new TFParametrizRondas(host); }},
        {MenuWindows::ParametrizacaoAplicacao,
         [](WindowHost &) -> QWidget * { return new TFParametrizarAplicacao; }},
    };
    return table;
}

} // namespace

bool MenuWindows::exists(int pEscolha)
{
    return factories().count(pEscolha) > 0;
}

QWidget *MenuWindows::create(int pEscolha, WindowHost &host)
{
    const auto it = factories().find(pEscolha);
    return it == factories().end() ? nullptr : it->second(host);
}
