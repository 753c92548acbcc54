#pragma once

#include "ui/common/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>

class Query;
class QTableView;

// Shows chosen columns of a query, reading the query's rows where they are held (no copy per
// view; a cell's text is made when the view asks for it). The view's selected row follows the
// query's cursor, and selecting a row in the view moves the cursor.
class QueryGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit QueryGridModel(Query *query, QObject *parent = nullptr);

    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    Query *query() const { return m_query; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Binds the view to the model: whole-row selection, one row at a time, cursor following.
    void attach(QTableView *view);
    QString displayText(int row, int column) const;

private:
    void resolveFields();
    void followCursor();
    void moveCursorTo(const QModelIndex &current);

    Query *m_query;
    QList<GridColumn> m_columns;
    QList<int> m_fields; // the query's field of each column, -1 when it has none
    QTableView *m_view = nullptr;
    bool m_syncing = false;
};
