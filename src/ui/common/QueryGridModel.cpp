/*
 * Adapts a query to a table view without copying its rows. Columns are mapped to the query's field
 * indices once per reset, and each cell is formatted on request through the query's textAt. Two
 * links keep view and query in step: a scroll of the query moves the view's current row, and a new
 * current row in the view moves the query's cursor. m_syncing stops each direction from echoing
 * back into the other.
 */
#include "ui/common/QueryGridModel.h"

#include "core/db/Query.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

QueryGridModel::QueryGridModel(Query *query, QObject *parent) : QAbstractTableModel(parent), m_query(query)
{
    // A reset of the query's rows may change its fields, so the indices are resolved again inside
    // the model reset, and the selection is then placed on the cursor's row.
    connect(m_query, &Query::rowsReset, this, [this] {
        beginResetModel();
        resolveFields();
        endResetModel();
        followCursor();
    });
    connect(m_query, &Query::afterScroll, this, &QueryGridModel::followCursor);
}

void QueryGridModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    resolveFields();
    endResetModel();
}

void QueryGridModel::resolveFields()
{
    // Rebuilt in column order, so m_fields[i] always belongs to m_columns[i].
    m_fields.clear();
    for (const GridColumn &c : m_columns)
        m_fields << m_query->fieldIndex(c.field);
}

int QueryGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_query->recordCount();
}

int QueryGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString QueryGridModel::displayText(int row, int column) const
{
    return m_query->textAt(row, m_fields[column], m_columns[column].format);
}

QVariant QueryGridModel::data(const QModelIndex &index, int role) const
{
    // Rows and columns past the current counts give no data.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return displayText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(m_columns[index.column()].alignment);
    return {};
}

QVariant QueryGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_columns.size() ? m_columns[section].header : QVariant();
    // Vertical sections get empty text, so the 12-pixel leading column set in attach shows no row
    // numbers.
    return QString(); // the narrow leading column is an indicator only
}

void QueryGridModel::attach(QTableView *view)
{
    m_view = view;
    view->setModel(this);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->verticalHeader()->setFixedWidth(12);
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].width > 0)
            view->setColumnWidth(i, m_columns[i].width);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { moveCursorTo(current); });
    // After each model reset the configured widths are applied again, as in attach; a width of 0
    // leaves the view's own.
    connect(this, &QAbstractItemModel::modelReset, view, [this, view] {
        for (int i = 0; i < m_columns.size(); ++i)
            if (m_columns[i].width > 0)
                view->setColumnWidth(i, m_columns[i].width);
    });
    followCursor();
}

void QueryGridModel::followCursor()
{
    if (!m_view || m_syncing || !m_view->selectionModel())
        return;
    // Set while selecting, so the currentRowChanged this causes does not move the cursor back
    // through moveCursorTo.
    m_syncing = true;
    const int row = m_query->recNo();
    // A cursor row outside 0 to rowCount-1 clears the selection instead.
    if (row >= 0 && row < rowCount())
        m_view->selectionModel()->setCurrentIndex(index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                     QItemSelectionModel::Rows);
    else
        m_view->selectionModel()->clear();
    m_syncing = false;
}

void QueryGridModel::moveCursorTo(const QModelIndex &current)
{
    // Nothing moves while followCursor is selecting, for an invalid index, or when the cursor is
    // already on that row.
    if (m_syncing || !current.isValid() || current.row() == m_query->recNo())
        return;
    // Set during the move, so the afterScroll it may emit does not reselect through followCursor.
    m_syncing = true;
    m_query->moveTo(current.row());
    m_syncing = false;
}
