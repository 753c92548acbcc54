#pragma once

#include "core/reports/AnalysisDay.h"
#include "core/reports/StateEntry.h"

#include <QHash>
#include <QVariantMap>
#include <functional>

class Connection;
class QSqlQuery;

// Counts an installation's readings over the analysis's days in three passes: without problem,
// all, and per state. The server counts per day (and per state); each result row is one day, or
// one day and state. Codes of states outside the table and days outside the period count nowhere.
class AnalysisCounter
{
public:
    // Called before each result row with a progress text; false stops the counting there, and
    // the passes that follow count nothing.
    using Step = std::function<bool(const QString &text)>;

    AnalysisCounter(Connection &connection, int cIdInstalacaoSel, const StateTable &states);
    void setStep(Step step) { m_step = std::move(step); }

    // Fills the days' Ctg and Check.
    void count(QVector<AnalysisDay> &days);
    // The count of state i (1 to the last entry of the table) on day d (1 to 28).
    quint32 stateCount(int i, int d) const { return m_stateCounts.at(i - 1).at(d - 1); }
    bool stopped() const { return m_stopped; }

    // The pass's statements, as run.
    QString daySql(bool withoutProblemOnly) const;
    QString stateSql() const;

private:
    QVariantMap params(const QVector<AnalysisDay> &days) const;
    QList<QVariantList> readPass(const QString &sql, const QVariantMap &values, int columns);
    // Asks the step before a row; once it says stop, every later row is refused too.
    bool proceed(const QString &text);
    static QDate dayOf(const QVariant &value);

    Connection &m_connection;
    int m_installation;
    StateTable m_states;
    QHash<int, int> m_stateOfCode;
    QHash<QDate, int> m_dayOf;
    QVector<QVector<quint32>> m_stateCounts;
    Step m_step;
    bool m_stopped = false;
};
