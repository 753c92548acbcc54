/*
 * Runs a row-returning statement and turns its result into fields and column stores. read() takes
 * the fields from SelectExpander when it expanded the select, or else derives them from the
 * driver's record matched against Schema. It then appends one field per calculated name and
 * chooses each field's storage kind. readAll() copies every driver row into those columns. An
 * error found after the read goes to the connection.
 */
#include "core/db/RowReader.h"

#include "core/db/Connection.h"
#include "core/db/Schema.h"
#include "core/db/SelectExpander.h"
#include "core/db/SqlRunner.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

QueryField RowReader::fieldOfRecord(const QSqlField &field, const QString &firstTable,
                                    const QList<QueryField> &taken)
{
    QueryField f;
    const SchemaColumn *known = Schema::findColumn(field.name());
    // The schema's spelling of the name is used when the column is known; uniqueName keeps it
    // distinct from fields already taken.
    f.name = SelectExpander::uniqueName(known ? known->name : field.name(), taken);
    f.type = known ? known->type
                   : (field.metaType().id() == QMetaType::QByteArray ? ColumnType::Binary : ColumnType::Text);
    const SchemaTable *table = Schema::table(firstTable);
    const SchemaColumn *own = table ? table->column(field.name()) : nullptr;
    // Only the first field naming one of the first table's own columns is tied to it. In "Select
    // a.ID, b.ID" with A first, the second ID gets no table, so writes never reach A's key through
    // it.
    bool claimed = false;
    for (const QueryField &t : taken)
        claimed = claimed || (own && t.table == table->name && t.column == own->name);
    if (own && !claimed) {
        f.table = table->name;
        f.column = own->name;
    }
    return f;
}

StoredColumn::Kind RowReader::kindOf(const QueryField &field, bool known)
{
    // Calculated columns are filled by the handler, so they need no driver type.
    if (field.calculated)
        return StoredColumn::Kind::Text;
    if (field.deferred)
        return StoredColumn::Kind::Absent;
    // A column unknown to Schema keeps the driver's value as it comes.
    if (!known) // an expression: kept exactly as the driver gives it
        return StoredColumn::Kind::Variant;
    switch (field.type) {
    case ColumnType::Key:
    case ColumnType::Int32:
    case ColumnType::Int16:
        return StoredColumn::Kind::Integer;
    case ColumnType::DateTime:
        return StoredColumn::Kind::DateTime;
    case ColumnType::Text:
        return StoredColumn::Kind::Text;
    case ColumnType::Binary:
        // Binary columns that are not deferred keep the driver's value as a QVariant.
        return StoredColumn::Kind::Variant;
    }
    return StoredColumn::Kind::Variant;
}

RowReader::Result RowReader::read(Connection &connection, const QString &sql, const QVariantMap &params,
                                  const QStringList &calculated)
{
    Result result;
    // Taken from the statement as written, before expansion.
    result.table = SelectExpander::firstTable(sql);
    const SelectExpander::Result expansion = SelectExpander::expand(sql);
    QSqlQuery q = SqlRunner::run(connection, expansion.sql, params);
    QVector<int> source; // record column of each field, -1 for deferred and calculated ones
    QList<StoredColumn::Kind> kinds;
    if (expansion.expanded) {
        result.fields = expansion.fields;
        int column = 0;
        for (const QueryField &f : result.fields) {
            // Deferred fields have no column in the expanded select, so the counter skips them:
            // ID, PHOTO (deferred), NAME map to 0, -1, 1.
            source << (f.deferred ? -1 : column++);
            kinds << kindOf(f, true);
        }
    } else {
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i) {
            result.fields << fieldOfRecord(record.field(i), result.table, result.fields);
            source << i;
            // Known is decided by the raw driver name, before the name is made unique.
            kinds << kindOf(result.fields.last(), Schema::findColumn(record.field(i).name()) != nullptr);
        }
    }
    for (const QString &name : calculated) {
        QueryField f;
        f.name = name;
        f.calculated = true;
        result.fields << f;
        // Calculated fields read nothing from the driver.
        source << -1;
        kinds << kindOf(f, false);
    }
    result.rows = QueryRows(kinds);
    readAll(q, source, result.rows);
    // Checked once the loop ends, so an error that stopped the read part-way still reaches the
    // connection.
    if (q.lastError().isValid())
        connection.fail(q.lastError());
    return result;
}

void RowReader::readAll(QSqlQuery &q, const QVector<int> &source, QueryRows &rows)
{
    // Read columns and the others (deferred, calculated) apart, so that the loop over a long list
    // does no more per value than take it from the driver and store it.
    std::vector<std::pair<int, StoredColumn *>> read;
    // Deferred and calculated columns, which only take a null per row.
    std::vector<StoredColumn *> empty;
    for (int i = 0; i < source.size(); ++i) {
        if (source[i] >= 0)
            read.emplace_back(source[i], &rows.column(i));
        else
            empty.push_back(&rows.column(i));
    }
    // One shared null, built once for all rows.
    const QVariant null;
    while (q.next()) {
        for (const auto &[from, column] : read)
            column->append(q.value(from));
        for (StoredColumn *column : empty)
            column->append(null);
        rows.endRow();
    }
    // Frees spare capacity once the last row is in.
    rows.squeeze();
}
