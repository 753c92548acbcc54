#include "core/monitor/ProblemTable.h"

#include "core/db/SqlRunner.h"

#include <QSqlQuery>

ProblemTable::ProblemTable() : m_entries(FirstState) {}

void ProblemTable::load(Connection &connection, int idInstalacao)
{
    m_entries = QList<Entry>(FirstState);
    QSqlQuery q = SqlRunner::run(
        connection,
        QStringLiteral("Select IdRegRdEst, Avisos, EmailDeAviso from RondasEstado Where ApIdInstalacao = "
                       ":PAR_ID_INST Order By IdRegRdEst"),
        {{QStringLiteral("PAR_ID_INST"), idInstalacao}});
    while (q.next())
        addState(q.value(0).toInt(), q.value(1).toString(), q.value(2).toString());
}

void ProblemTable::addState(int id, const QString &text, const QString &email)
{
    m_entries << Entry{id, text, email};
}

QString ProblemTable::TextoAviso(int code, bool wantText) const
{
    for (const Entry &e : m_entries)
        if (e.Id == code)
            return wantText ? e.Txt : e.EMail;
    return {};
}

QStringList ProblemTable::stateTexts() const
{
    QStringList texts;
    for (int k = FirstState; k < m_entries.size(); ++k)
        texts << m_entries[k].Txt;
    return texts;
}
