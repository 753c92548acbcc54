#pragma once

#include <QString>
#include <QVector>

// The session context that every window reads through the one main window: connection and login
// state, the workstation's scope and its installations, and the logged-in user.
struct SessionContext {
    bool cLigacaoOK = false;
    bool cLoginOK = false;
    bool cAmbitoGrupo = false;
    int cIdGrupo = 0;
    // Every installation that the scope query returned, whether listed or not.
    int cTotalInstalacoes = 0;
    // Installation keys numbered from 1: entry k + 1 belongs to item k of the installation list.
    // Entry 0 is unused. The list grows with the scope: every installation is listed.
    QVector<int> cIdInstalacoes{0};
    int cIdRegUtilizador = 0;
    bool cUtilizadorGestor = false;

    // Folders, each ending with the path delimiter. DirAplicacao holds the files delivered with the
    // program (Relatorios): beside the executable in a build tree, its share folder once installed.
    QString DirAplicacao;
    QString DirTemporario;

    // The folder of temporary files: TEMP when it names an existing folder, else TMPDIR when it
    // does, else /tmp; never the program's own folder, which an installation may keep read-only.
    static QString temporaryFolder(const QString &temp, const QString &tmpdir);
};
