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
    f.name = SelectExpander::uniqueName(known ? known->name : field.name(), taken);
    f.type = known ? known->type
                   : (field.metaType().id() == QMetaType::QByteArray ? ColumnType::Binary : ColumnType::Text);
    const SchemaTable *table = Schema::table(firstTable);
    const SchemaColumn *own = table ? table->column(field.name()) : nullptr;
    bool claimed = false;
    for (const QueryField &t : taken)
        claimed = claimed || (own && t.table == table->name && t.column == own->name);
    if (own && !claimed) {
        f.table = table->name;
        f.column = own->name;
    }
    return f;
}

RowReader::Result RowReader::read(Connection &connection, const QString &sql, const QVariantMap &params,
                                  const QStringList &calculated)
{
    Result result;
    result.table = SelectExpander::firstTable(sql);
    const SelectExpander::Result expansion = SelectExpander::expand(sql);
    QSqlQuery q = SqlRunner::run(connection, expansion.sql, params);
    QVector<int> source; // record column of each field, -1 for deferred and calculated ones
    if (expansion.expanded) {
        result.fields = expansion.fields;
        int column = 0;
        for (const QueryField &f : result.fields)
            source << (f.deferred ? -1 : column++);
    } else {
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i) {
            result.fields << fieldOfRecord(record.field(i), result.table, result.fields);
            source << i;
        }
    }
    for (const QString &name : calculated) {
        QueryField f;
        f.name = name;
        f.calculated = true;
        result.fields << f;
        source << -1;
    }
    const Dialect &dialect = connection.dialect();
    while (q.next()) {
        QVector<QVariant> row(result.fields.size());
        for (int i = 0; i < result.fields.size(); ++i)
            if (source[i] >= 0)
                row[i] = dialect.fromDatabase(q.value(source[i]), result.fields[i].type);
        result.rows << row;
    }
    if (q.lastError().isValid())
        connection.fail(q.lastError());
    return result;
}
