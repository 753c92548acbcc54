#pragma once

#include "core/db/QueryField.h"
#include "core/db/QueryRows.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class Connection;

// A statement that returns rows, held as lines of SQL with named ":PAR_" parameters, and a cursor
// over the rows it returned. Rows are read in full when it opens, by column in their own types
// (QueryRows), except binary columns, which are read for the row that asks for them. Appended,
// edited and deleted rows go to the first table of the statement, by its key.
class Query : public QObject
{
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Query(Connection *connection, QObject *parent = nullptr);

    QStringList &sql() { return m_sql; }
    const QStringList &sql() const { return m_sql; }
    // Binds the value with its type: QDateTime for date-times, int for integers, QString...
    void setParam(const QString &name, const QVariant &value) { m_params.insert(name, value); }
    QVariant param(const QString &name) const { return m_params.value(name); }

    // Calculated columns are added to every row. The handler fills a row's with setValue() when
    // they are first read, positioned on that row (without a row-move notification): a year of
    // readings computes only the rows that are shown or asked for. A value set on a calculated
    // column outside the handler stays until the row is written or read again.
    void addCalculatedField(const QString &name);
    void setCalcFields(std::function<void(Query &)> handler) { m_calc = std::move(handler); }

    void open();
    void close();
    // Reads the rows again with the same SQL and parameters, staying on the same row number.
    void refresh();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    int recordCount() const { return m_rows.rowCount(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int recNo() const { return m_current; } // 0-based; -1 without rows
    void moveTo(int row);
    void first();
    void prior();
    void next();
    void last();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // Moves to the first row whose column holds the value; false (and no move) when none does.
    bool locate(const QString &name, const QVariant &value);

    QList<QueryField> fields() const { return m_fields; }
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    int fieldIndex(const QString &name) const;
    QVariant value(const QString &name) const;
    QVariant valueAt(int row, const QString &name) const;
    // A value as a grid shows it, by field index: date-times in `dateFormat`, NULL as empty text.
    QString textAt(int row, int field, const QString &dateFormat) const;
    // Writes into the row being appended or edited; on a calculated column, into the current row.
    void setValue(const QString &name, const QVariant &value);

    void append();
    void edit();
    void post();
    void cancel();
    void remove();

    // The row-move notification can be detached while a query is rebuilt or walked.
    void setAfterScrollAttached(bool attached) { m_scrollAttached = attached; }
    bool afterScrollAttached() const { return m_scrollAttached; }

signals:
    void afterScroll();
    // The rows were read again, added or removed: views reset themselves.
    void rowsReset();

private:
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }
    void readRows();
    // Fills the row's calculated columns if they are not yet filled.
    void calculate(int row) const;
    void runCalculation(int row);
    void setCurrent(int row);
    int requireField(const QString &name) const;
    QVariant readDeferred(int row, int field) const;
    void insertRow();
    void updateRow();

    Connection *m_connection;
    QStringList m_sql;
    QVariantMap m_params;
    QStringList m_calculated;
    std::function<void(Query &)> m_calc;
    // Rows whose calculated columns are filled; the values are a cache of the handler.
    QVector<bool> m_calculatedRows;
    bool m_calculating = false;

    QString m_table;
    QList<QueryField> m_fields;
    QueryRows m_rows;
    QVector<QVariant> m_buffer;
    QVector<bool> m_changed;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_scrollAttached = true;
    State m_state = State::Inactive;

    // The last binary value read, so that a row's photo is read once however often it is asked for.
    mutable int m_deferredRow = -1;
    mutable int m_deferredField = -1;
    mutable QVariant m_deferredValue;
};
