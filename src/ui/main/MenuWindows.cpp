#include "ui/main/MenuWindows.h"

#include "ui/shell/TFParametrizarAplicacao.h"

#include <map>

namespace {

using Factory = QWidget *(*)(TFMain &);

// The registration point of the menu's windows. Codes still to come:
//   1 TFGestaoRondas ("Gestao das Rondas "), 4 TFParametrizRondas ("Parametrização rondas"),
//   5 TFParUtilizadores ("Parametrizar utilizadores"), 7 TFGestaoRelatorios ("Relatórios").
const std::map<int, Factory> &factories()
{
    static const std::map<int, Factory> table = {
        {MenuWindows::ParametrizacaoAplicacao, [](TFMain &) -> QWidget * { return new TFParametrizarAplicacao; }},
    };
    return table;
}

} // namespace

bool MenuWindows::existe(int pEscolha)
{
    return factories().count(pEscolha) > 0;
}

QWidget *MenuWindows::criar(int pEscolha, TFMain &main)
{
    const auto it = factories().find(pEscolha);
    return it == factories().end() ? nullptr : it->second(main);
}
