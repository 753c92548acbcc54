/*
 * Maps problem codes to state texts and warning addresses: three fixed "OK" entries with code 0
 * come first, and load or addState append the states after them for TextoAviso and stateTexts to
 * read.
 */
#include "core/monitor/ProblemTable.h"

#include "core/config/StateRows.h"

ProblemTable::ProblemTable() : m_entries(FirstState) {}

void ProblemTable::load(Connection &connection, int idInstalacao)
{
    // Back to the three fixed entries, so a second load replaces the states instead of appending a
    // second copy.
    m_entries = QList<Entry>(FirstState);
    for (const StateRows::Row &row : StateRows::load(connection, idInstalacao, StateRows::All))
        addState(row.id, row.text, row.email);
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
