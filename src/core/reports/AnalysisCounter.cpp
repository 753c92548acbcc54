/*
 * Counts an installation's readings per day, and per day and state, over the days passed to count.
 * Each of three grouped queries is read whole by readPass before any row is handled. The two day
 * passes add to Ctg (code equal to entry 0's, which is readings without problem) and Check (all
 * readings). The state pass adds to m_stateCounts. proceed reports each row to the step callback,
 * and a stop ends the current pass and every pass after it.
 */
#include "core/reports/AnalysisCounter.h"

#include "core/db/Connection.h"
#include "core/db/SqlRunner.h"
#include "core/util/DayBounds.h"

#include <QSqlError>
#include <QSqlQuery>

AnalysisCounter::AnalysisCounter(Connection &connection, int cIdInstalacaoSel, const StateTable &states)
    : m_connection(connection), m_installation(cIdInstalacaoSel), m_states(states)
{
    // Entry 0, the no-problem entry, is left out of the map. A code that is not in the map
    // resolves to 0, meaning no state.
    for (int i = m_states.size() - 1; i >= 1; --i)
        m_stateOfCode.insert(m_states.at(i).Id, i); // the first entry of a code wins
}

QString AnalysisCounter::daySql(bool withoutProblemOnly) const
{
    const QString day = m_connection.dialect().dayOf(QStringLiteral("DataPontoLido"));
    QStringList sql{
        QStringLiteral("Select %1 As Dia, Count(*) As Total From RondasHistorial Where ").arg(day),
        QStringLiteral("ApIdInstalacao = :PAR_ID_INST ")};
    // This filter is bound in params to m_states.first().Id, which is 0 for ActiveStates tables.
    if (withoutProblemOnly)
        sql << QStringLiteral("AND CodigoErro = :PAR_CODERR ");
    sql << QStringLiteral("AND DataPontoLido >= :PAR_DT_INI ")
        << QStringLiteral("AND DataPontoLido < :PAR_DT_FIM ")
        << QStringLiteral("Group By %1 Order By Dia").arg(day);
    return sql.join(QLatin1Char('\n'));
}

QString AnalysisCounter::stateSql() const
{
    const QString day = m_connection.dialect().dayOf(QStringLiteral("DataPontoLido"));
    return QStringList{
        QStringLiteral("Select %1 As Dia, CodigoErro, Count(*) As Total From RondasHistorial Where ")
            .arg(day),
        QStringLiteral("ApIdInstalacao = :PAR_ID_INST "),
        QStringLiteral("AND CodigoErro <> 0 "),
        QStringLiteral("AND DataPontoLido >= :PAR_DT_INI "),
        QStringLiteral("AND DataPontoLido < :PAR_DT_FIM "),
        QStringLiteral("Group By %1, CodigoErro Order By Dia, CodigoErro").arg(day)}
        .join(QLatin1Char('\n'));
}

QVariantMap AnalysisCounter::params(const QVector<AnalysisDay> &days) const
{
    // days and m_states must not be empty: the range runs from the first day's start up to
    // DayBounds::after of the last day's end.
    return {{QStringLiteral("PAR_ID_INST"), m_installation},
            {QStringLiteral("PAR_CODERR"), m_states.first().Id},
            {QStringLiteral("PAR_DT_INI"), days.first().Data},
            {QStringLiteral("PAR_DT_FIM"), DayBounds::after(days.last().DataF)}};
}

void AnalysisCounter::count(QVector<AnalysisDay> &days)
{
    m_dayOf.clear();
    // Maps each day's date to its index, so a query's day key finds its slot.
    for (int d = 0; d < days.size(); ++d)
        m_dayOf.insert(days.at(d).Data.date(), d);
    // There is one row per state after entry 0 and one column per day. With 4 entries and 7 days
    // this gives a 3 × 7 matrix of zeros.
    m_stateCounts = QVector<QVector<quint32>>(m_states.size() - 1, QVector<quint32>(days.size(), 0));
    const QVariantMap values = params(days);

    // The true pass fills Ctg (readings without problem only) and the false pass fills Check (all
    // readings).
    for (const bool withoutProblem : {true, false}) {
        for (const QVariantList &row : readPass(daySql(withoutProblem), values, 2)) {
            const QDate day = dayOf(row.at(0));
            // break leaves only this pass, but the stop stays set, so readPass returns nothing for
            // the passes after it.
            if (!proceed(day.toString(QStringLiteral("dd.MM.yyyy"))))
                break;
            // A day outside the requested days gives -1, and its row is skipped.
            const int d = m_dayOf.value(day, -1);
            if (d >= 0)
                (withoutProblem ? days[d].Ctg : days[d].Check) += row.at(1).toUInt();
        }
    }

    for (const QVariantList &row : readPass(stateSql(), values, 3)) {
        const int code = row.at(1).toInt();
        const int state = m_stateOfCode.value(code, 0);
        // An unknown code is shown to the step as its number but is not counted.
        if (!proceed(state > 0 ? m_states.at(state).Txt : QString::number(code)))
            break;
        const int d = m_dayOf.value(dayOf(row.at(0)), -1);
        // A row for day index 2 and state 2 with Total 5 adds 5 to m_stateCounts[1][2].
        if (d >= 0 && state > 0)
            m_stateCounts[state - 1][d] += row.at(2).toUInt();
    }
}

// The step lets window events run, which may start statements of their own: a pass's rows (at
// most a row per day and state) are all read, and its result closed, before the first step.
QList<QVariantList> AnalysisCounter::readPass(const QString &sql, const QVariantMap &values, int columns)
{
    // Once stopped, no further statement is run.
    if (m_stopped)
        return {};
    QList<QVariantList> rows;
    QSqlQuery query = SqlRunner::run(m_connection, sql, values);
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row << query.value(c);
        rows << row;
    }
    // Errors raised while stepping through rows show in lastError after the loop and go to
    // connection.fail.
    if (query.lastError().isValid())
        m_connection.fail(query.lastError());
    return rows;
}

bool AnalysisCounter::proceed(const QString &text)
{
    if (!m_stopped && m_step && !m_step(text))
        m_stopped = true;
    return !m_stopped;
}

QDate AnalysisCounter::dayOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return value.toDate();
    // A non-date value is parsed from its first 10 characters as an ISO "yyyy-MM-dd" date.
    // Anything else gives an invalid date, which matches no day.
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}
