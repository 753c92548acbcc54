#pragma once

#include "core/session/SessionContext.h"

#include <QString>

// Where the user management works and who works there: the group (group scope) or the selected
// installation, the logged-in user and whether he administers users. The link table follows the
// scope: UtilizGrp by ApGrp, or UtilizInst by ApInst.
struct UserScope {
    bool groupScope = false;
    int idGrupo = 0;
    int idInstalacao = 0;
    int idRegUtilizador = 0;
    bool administrator = false;

    static UserScope fromSession(const SessionContext &context, int idInstalacaoSel)
    {
        return {context.cAmbitoGrupo, context.cIdGrupo, idInstalacaoSel, context.cIdRegUtilizador,
                context.cUtilizadorGestor};
    }

    QString linkTable() const
    {
        return groupScope ? QStringLiteral("UtilizGrp") : QStringLiteral("UtilizInst");
    }
    QString linkColumn() const { return groupScope ? QStringLiteral("ApGrp") : QStringLiteral("ApInst"); }
    // The name of the parameter that carries the scope's key in the statements on its links.
    QString linkParam() const { return groupScope ? QStringLiteral("PAR_GRP") : QStringLiteral("PAR_INST"); }
    int linkId() const { return groupScope ? idGrupo : idInstalacao; }
};
