#include "ui/main/MenuWindows.h"

#include "ui/monitor/TFGestaoRondas.h"
#include "ui/shell/TFParametrizarAplicacao.h"

#include <map>

namespace
{

using Factory = QWidget *(*)(WindowHost &);

// The registration point of the menu's windows. Codes still to come:
//   4 TFParametrizRondas ("Parametrização rondas"),
//   5 TFParUtilizadores ("Parametrizar utilizadores"), 7 TFGestaoRelatorios ("Relatórios").
const std::map<int, Factory> &factories()
{
    static const std::map<int, Factory> table = {
        {1, [](WindowHost &host) -> QWidget * { return new TFGestaoRondas(host); }},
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
