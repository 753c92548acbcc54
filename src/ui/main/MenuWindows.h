#pragma once

class QWidget;
class WindowHost;

// The windows that the workspace's menu codes open, one factory per code. A factory creates its
// window for the session as it stands (the installation selected now); the main window then
// adds it as a tab. A code without a factory opens nothing.
class MenuWindows
{
public:
    static constexpr int ParametrizacaoAplicacao = 6;
    static constexpr int GestaoRondas = 1;
    static constexpr int ParametrizRondas = 4;
    static constexpr int ParUtilizadores = 5;
    static constexpr int GestaoRelatorios = 7;
    // Not on the workspace's menu: the warnings panel's "Jan. avisos" opens it.
    static constexpr int CumprimentoRondas = 8;

    static bool exists(int code);
    static QWidget *create(int code, WindowHost &host);
};
