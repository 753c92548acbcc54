/*
 * Maps each menu code to a function that creates its window for a WindowHost. exists reports
 * whether a code is in the table, and create calls the code's factory, returning nullptr for a
 * code it lacks. The factory for ParametrizacaoAplicacao ignores the host.
 */
#include "ui/main/MenuWindows.h"

#include "ui/compliance/TFCumprimentoRondas.h"
#include "ui/config/TFParametrizRondas.h"
#include "ui/monitor/TFGestaoRondas.h"
#include "ui/reports/TFGestaoRelatorios.h"
#include "ui/shell/TFParametrizarAplicacao.h"
#include "ui/users/TFParUtilizadores.h"

#include <map>

namespace
{

using Factory = QWidget *(*)(WindowHost &);

// The registration point of the menu's windows, one factory per code.
const std::map<int, Factory> &factories()
{
    // Built once, on the first call; the lambdas capture nothing, which lets them convert to the
    // Factory function pointers.
    static const std::map<int, Factory> table = {
        {MenuWindows::GestaoRondas, [](WindowHost &host) -> QWidget * { return new TFGestaoRondas(host); }},
        {MenuWindows::ParametrizRondas,
         [](WindowHost &host) -> QWidget * { return new TFParametrizRondas(host); }},
        {MenuWindows::ParUtilizadores,
         [](WindowHost &host) -> QWidget * { return new TFParUtilizadores(host); }},
        {MenuWindows::ParametrizacaoAplicacao,
         [](WindowHost &) -> QWidget * { return new TFParametrizarAplicacao; }},
        {MenuWindows::GestaoRelatorios,
         [](WindowHost &host) -> QWidget * { return new TFGestaoRelatorios(host); }},
        {MenuWindows::CumprimentoRondas,
         [](WindowHost &host) -> QWidget * { return new TFCumprimentoRondas(host); }},
    };
    return table;
}

} // namespace

bool MenuWindows::exists(int code)
{
    return factories().count(code) > 0;
}

QWidget *MenuWindows::create(int code, WindowHost &host)
{
    const auto it = factories().find(code);
    return it == factories().end() ? nullptr : it->second(host);
}
