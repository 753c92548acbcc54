/*
 * Keeps a statement's rows in memory with a cursor over them, and writes single rows back. open()
 * reads every row through RowReader and sets the cursor on the first row. The navigation methods
 * move m_current, keep bof and eof, and emit afterScroll when the row changes. append() and edit()
 * fill a buffer that setValue() changes and post() sends through RowWriter, after which the stored
 * rows are updated and rowsReset is emitted; moving while editing posts first. Calculated columns
 * are filled per row by the handler on first read, and deferred binary columns are fetched one row
 * at a time by key, with a one-value cache.
 */
#include "core/db/Query.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/RowReader.h"
#include "core/db/RowWriter.h"
#include "core/db/Schema.h"
#include "core/db/SqlRunner.h"

#include <QScopeGuard>

Query::Query(Connection *connection, QObject *parent) : QObject(parent), m_connection(connection) {}

void Query::addCalculatedField(const QString &name)
{
    if (!m_calculated.contains(name))
        m_calculated << name;
}

void Query::open()
{
    // Reopening clears all state first, so stale fields, buffer and cache never survive a new
    // read.
    if (m_state != State::Inactive)
        close();
    readRows();
    m_state = State::Browse;
    emit rowsReset();
    first();
}

void Query::close()
{
    m_state = State::Inactive;
    m_rows = QueryRows();
    m_calculatedRows.clear();
    m_fields.clear();
    m_buffer.clear();
    m_current = -1;
    m_eof = m_bof = true;
    m_deferredRow = -1;
    emit rowsReset();
}

void Query::refresh()
{
    // Saved before open(), which always lands on row 0. For example, on row 7 with 5 rows after
    // the reread, the cursor goes to row 4.
    const int row = m_current;
    open();
    if (row > 0 && !m_rows.isEmpty())
        moveTo(qMin(row, recordCount() - 1));
}

void Query::readRows()
{
    RowReader::Result read = RowReader::read(*m_connection, sqlText(), m_params, m_calculated);
    m_table = read.table;
    m_fields = std::move(read.fields);
    m_rows = std::move(read.rows);
    // Every row starts with its calculated columns unfilled.
    m_calculatedRows = QVector<bool>(recordCount(), false);
}

void Query::calculate(int row) const
{
    // While the handler runs, reads of other rows start no nested calculation that would move the
    // current row under it.
    if (!m_calc || m_calculating || row < 0 || row >= m_calculatedRows.size() || m_calculatedRows[row])
        return;
    // The calculated values are a cache of the handler, which needs the query to stand on the row.
    const_cast<Query *>(this)->runCalculation(row);
}

void Query::runCalculation(int row)
{
    // Marked before the handler runs, so the handler's own value() and setValue() calls on this
    // row do not recurse. The mark stays even if the handler throws.
    m_calculatedRows[row] = true;
    const int current = m_current;
    const State state = m_state;
    // The handler reads the row as it is stored, not a row being edited.
    m_current = row;
    // In Browse state, setValue() on a calculated column writes into the stored row at m_current,
    // and value() reads stored values, not the buffer.
    m_state = State::Browse;
    m_calculating = true;
    // Restores the cursor and state even when the handler throws.
    const auto restore = qScopeGuard([&] {
        m_current = current;
        m_state = state;
        m_calculating = false;
    });
    m_calc(*this);
}

void Query::setCurrent(int row)
{
    const bool moved = row != m_current;
    m_current = row;
    if (moved && m_scrollAttached)
        emit afterScroll();
}

void Query::moveTo(int row)
{
    if (m_rows.isEmpty())
        return;
    // Leaving a row being edited or inserted writes it first; if the write throws, the cursor does
    // not move.
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    row = qBound(0, row, recordCount() - 1);
    m_bof = m_eof = false;
    // -2 matches no row and differs from -1, so setCurrent always sees a move.
    m_current = -2; // every explicit move notifies, even onto the same row
    setCurrent(row);
}

void Query::first()
{
    if (m_rows.isEmpty()) {
        m_bof = m_eof = true;
        m_current = -1;
        // Notifies even if the cursor was already at -1, so views learn there is no row.
        if (m_scrollAttached)
            emit afterScroll();
        return;
    }
    moveTo(0);
    // Set after moveTo(), which clears both flags.
    m_bof = true;
}

void Query::last()
{
    if (m_rows.isEmpty())
        return first();
    moveTo(recordCount() - 1);
    m_eof = true;
}

void Query::next()
{
    // With no rows m_current is -1 and recordCount() - 1 is -1, so this sets eof without moving.
    if (m_current >= recordCount() - 1) {
        m_eof = true;
        return;
    }
    moveTo(m_current + 1);
}

void Query::prior()
{
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    moveTo(m_current - 1);
}

bool Query::locate(const QString &name, const QVariant &value)
{
    const int field = requireField(name);
    // A calculated column holds values only for rows already computed, so every row is calculated
    // before searching it.
    if (m_fields[field].calculated)
        for (int row = 0; row < recordCount(); ++row)
            calculate(row);
    const int row = m_rows.column(field).find(value);
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

int Query::fieldIndex(const QString &name) const
{
    // Callers nearly always spell the name as the field has it: the exact comparison is the quick one.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name)
            return i;
    // Falls back to a case-insensitive match; the first such field wins.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Query::requireField(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Campo não encontrado: %1").arg(name));
    return i;
}

QVariant Query::value(const QString &name) const
{
    if (m_state == State::Edit || m_state == State::Insert) {
        const int field = requireField(name);
        // The stored rows hold null for deferred columns, so an unchanged one in Edit state is
        // read from the database rather than from the buffer copy.
        if (m_changed[field] || !m_fields[field].deferred || m_state == State::Insert)
            return m_buffer[field];
    }
    // The comma expression still checks the name when there is no current row, so an unknown name
    // throws even then.
    return m_current < 0 ? (requireField(name), QVariant()) : valueAt(m_current, name);
}

QVariant Query::valueAt(int row, const QString &name) const
{
    const int field = requireField(name);
    if (row < 0 || row >= recordCount())
        return {};
    if (m_fields[field].deferred)
        return readDeferred(row, field);
    if (m_fields[field].calculated)
        calculate(row);
    return m_rows.column(field).value(row);
}

QString Query::textAt(int row, int field, const QString &dateFormat) const
{
    if (field < 0 || field >= m_fields.size() || row < 0 || row >= recordCount())
        return {};
    if (m_fields[field].deferred)
        return readDeferred(row, field).toString();
    if (m_fields[field].calculated)
        calculate(row);
    return m_rows.column(field).text(row, dateFormat);
}

QVariant Query::readDeferred(int row, int field) const
{
    // One cached value: asking twice for row 3's photo runs one SELECT, and asking for another
    // row's photo replaces the cache.
    if (row == m_deferredRow && field == m_deferredField)
        return m_deferredValue;
    const QueryField &f = m_fields[field];
    const SchemaTable *table = Schema::table(f.table);
    int keyField = -1;
    // Finds the query column that holds the first table's key; if several match, the last one
    // wins.
    for (int i = 0; i < m_fields.size() && table; ++i)
        if (m_fields[i].table == f.table && m_fields[i].column == table->keyColumn())
            keyField = i;
    // Without the key among the selected columns, or with an unknown table, the value cannot be
    // fetched and reads as null.
    if (keyField < 0)
        return {};
    const QString sql =
        QStringLiteral("Select %1 from %2 Where %3 = :PAR_KEY").arg(f.column, f.table, table->keyColumn());
    QSqlQuery q =
        SqlRunner::run(*m_connection, sql, {{QStringLiteral("PAR_KEY"), m_rows.column(keyField).value(row)}});
    // A missing row gives null, and that null is cached like a value.
    m_deferredValue = q.next() ? q.value(0) : QVariant();
    m_deferredRow = row;
    m_deferredField = field;
    return m_deferredValue;
}

void Query::setValue(const QString &name, const QVariant &value)
{
    const int field = requireField(name);
    if (m_fields[field].calculated && m_state != State::Edit && m_state != State::Insert) {
        calculate(m_current); // so that the handler does not overwrite the value later
        // With no current row the value is dropped, since calculate(-1) also returns at once.
        if (m_current >= 0)
            m_rows.column(field).set(m_current, value);
        return;
    }
    if (m_state != State::Edit && m_state != State::Insert)
        throw DbError(QStringLiteral("O registo não está em edição."));
    m_buffer[field] = value;
    m_changed[field] = true;
}

void Query::append()
{
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("A consulta não está aberta."));
    // A fresh all-null buffer; the cursor stays where it was until the row is posted.
    m_buffer = QVector<QVariant>(m_fields.size());
    m_changed = QVector<bool>(m_fields.size(), false);
    m_state = State::Insert;
}

void Query::edit()
{
    if (m_state == State::Inactive || m_current < 0)
        throw DbError(QStringLiteral("Não há registo para alterar."));
    // Filled first, so the buffer copy carries the calculated values too.
    calculate(m_current);
    m_buffer = m_rows.row(m_current);
    m_changed = QVector<bool>(m_fields.size(), false);
    m_state = State::Edit;
}

void Query::cancel()
{
    // The buffer is left as it is but ignored, since value() reads it only in Edit or Insert
    // state.
    if (m_state == State::Edit || m_state == State::Insert)
        m_state = State::Browse;
}

void Query::post()
{
    // In Browse or Inactive state, post() does nothing.
    if (m_state == State::Insert)
        insertRow();
    else if (m_state == State::Edit)
        updateRow();
}

void Query::insertRow()
{
    RowWriter writer(*m_connection, m_table, m_fields);
    const QVariant key = writer.insert(m_buffer, m_changed);
    // The generated key goes into the buffer so the appended row can later be updated or removed
    // by it.
    if (writer.keyField() >= 0)
        m_buffer[writer.keyField()] = key;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].deferred)
            m_buffer[i] = QVariant(); // read from the database when asked for
    m_rows.appendRow(m_buffer);
    m_calculatedRows.append(false);
    m_state = State::Browse;
    // Discards the cached binary value, which may no longer belong to the row number it was read
    // for.
    m_deferredRow = -1;
    emit rowsReset();
    // The new last row becomes current, with an afterScroll notification.
    m_current = -2;
    setCurrent(recordCount() - 1);
}

void Query::updateRow()
{
    RowWriter writer(*m_connection, m_table, m_fields);
    // The writer gets the stored row, with its original values and key, beside the buffer and the
    // change flags.
    writer.update(m_rows.row(m_current), m_buffer, m_changed);
    for (int i = 0; i < m_fields.size(); ++i)
        if (!m_fields[i].deferred)
            m_rows.column(i).set(m_current, m_buffer[i]);
    // Written columns may feed calculated ones, so the row is calculated again on next read; this
    // also drops any value set outside the handler.
    m_calculatedRows[m_current] = false;
    m_deferredRow = -1;
    m_state = State::Browse;
    emit rowsReset();
}

void Query::remove()
{
    if (m_state == State::Inactive || m_current < 0)
        throw DbError(QStringLiteral("Não há registo para apagar."));
    cancel();
    // Removes from the database before the local rows, so a throw (for instance RowGone) leaves
    // the list unchanged.
    RowWriter(*m_connection, m_table, m_fields).remove(m_rows.row(m_current));
    m_rows.removeRow(m_current);
    m_calculatedRows.removeAt(m_current);
    m_deferredRow = -1;
    emit rowsReset();
    if (m_rows.isEmpty())
        return first();
    // The same index now holds the following row, or the new last one: removing row 4 of 5 leaves
    // the cursor on row 3.
    const int row = qMin(m_current, recordCount() - 1);
    // -2 forces the notification even though the index may be unchanged.
    m_current = -2;
    setCurrent(row);
}
