/*
 * Drives a warnings panel whose widgets are built elsewhere and found by object name in the given
 * frame. The grid mirrors WarningStore's rows by index, so grid row r is store row r.
 * Acknowledging and deleting change the store and then call showWarnings, which rebuilds the whole
 * grid and selects a row again. enableButtons reruns on every current-cell change, so the buttons
 * match the store.
 */
#include "ui/compliance/WarningsPanel.h"

#include "core/compliance/WarningStore.h"
#include "core/util/Clock.h"
#include "ui/shell/MessageDialog.h"

#include <QBrush>
#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

WarningsPanel::WarningsPanel(QFrame *painel, WarningStore &store, MessageDialog *janelaOK,
                             std::function<QString()> user, QObject *parent)
    : QObject(parent), DBGridAvisos(painel->findChild<QTableWidget *>(QStringLiteral("DBGridAvisos"))),
      BtJanAvisos(painel->findChild<QPushButton *>(QStringLiteral("BtJanAvisos"))),
      BtReconhecer(painel->findChild<QPushButton *>(QStringLiteral("BtReconhecer"))),
      BtApagar(painel->findChild<QPushButton *>(QStringLiteral("BtApagar"))), m_store(store),
      m_janelaOK(janelaOK), m_user(std::move(user))
{
    connect(BtJanAvisos, &QPushButton::clicked, this, &WarningsPanel::complianceWindowAsked);
    connect(BtReconhecer, &QPushButton::clicked, this, &WarningsPanel::BtReconhecerClick);
    connect(BtApagar, &QPushButton::clicked, this, &WarningsPanel::BtApagarClick);
    // Each navigation button computes its target when clicked. moveTo ignores a target outside the
    // grid, so stepping back from row 0 or forward from the last row does nothing.
    const std::pair<const char *, std::function<int()>> navigation[] = {
        {"BtAvisoPrimeiro", [] { return 0; }},
        {"BtAvisoAnterior", [this] { return DBGridAvisos->currentRow() - 1; }},
        {"BtAvisoSeguinte", [this] { return DBGridAvisos->currentRow() + 1; }},
        {"BtAvisoUltimo", [this] { return DBGridAvisos->rowCount() - 1; }}};
    for (const auto &[name, target] : navigation)
        connect(painel->findChild<QToolButton *>(QLatin1String(name)), &QToolButton::clicked, this,
                [this, target] { moveTo(target()); });
    connect(DBGridAvisos, &QTableWidget::currentCellChanged, this, &WarningsPanel::enableButtons);
    BtJanAvisos->setEnabled(true);
    showWarnings();
}

void WarningsPanel::showWarnings()
{
    // The row is taken before the rebuild. Afterwards it is clamped to the new last row, and -1
    // (nothing selected) goes to row 0. For example, row 7 of 8 with 3 rows removed becomes row 4
    // of 5; an empty grid selects nothing.
    const int current = DBGridAvisos->currentRow();
    const QList<Warning> &rows = m_store.rows();
    DBGridAvisos->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const Warning &w = rows[r];
        const QStringList cells{w.acknowledged() ? QString() : QStringLiteral("!"),
                                w.when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), w.text, w.module,
                                w.acknowledgementText()};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // A description longer than its column is read whole under the pointer.
            if (c == 2)
                item->setToolTip(cells[c]);
            if (!w.acknowledged())
                item->setForeground(QBrush(Qt::darkRed));
            DBGridAvisos->setItem(r, c, item);
        }
    }
    moveTo(current < 0 ? 0 : qMin(current, DBGridAvisos->rowCount() - 1));
    // Called directly because moving to the same cell emits no change, and an empty grid moves
    // nowhere.
    enableButtons();
}

void WarningsPanel::moveTo(int row)
{
    if (row < 0 || row >= DBGridAvisos->rowCount())
        return;
    DBGridAvisos->setCurrentCell(row, 1);
    DBGridAvisos->scrollToItem(DBGridAvisos->item(row, 1));
}

void WarningsPanel::enableButtons()
{
    const int row = DBGridAvisos->currentRow();
    // Acknowledging is enabled only on an unacknowledged row. Deleting is enabled whenever any row
    // in the store is acknowledged, whatever the selection.
    BtReconhecer->setEnabled(row >= 0 && row < m_store.rows().size() && !m_store.rows()[row].acknowledged());
    bool anyAcknowledged = false;
    for (const Warning &w : m_store.rows())
        anyAcknowledged = anyAcknowledged || w.acknowledged();
    BtApagar->setEnabled(anyAcknowledged);
}

void WarningsPanel::BtReconhecerClick()
{
    const int row = DBGridAvisos->currentRow();
    if (row < 0 || row >= m_store.rows().size()) {
        m_janelaOK->showMessage(QStringLiteral("Não tem avisos para reconhecer..."));
        return;
    }
    // The user is asked for at click time, so a login or logout since construction counts.
    const QString user = m_user();
    if (user.isEmpty()) {
        m_janelaOK->showMessage(QStringLiteral("Tem de iniciar sessão..."));
        return;
    }
    m_store.acknowledge(row, user, Clock::now());
    showWarnings();
}

void WarningsPanel::BtApagarClick()
{
    // The count removed tells whether anything changed; zero leaves the grid as it is.
    if (m_store.removeAcknowledged() == 0) {
        m_janelaOK->showMessage(QStringLiteral("Não tem avisos reconhecidos para apagar..."));
        return;
    }
    showWarnings();
}
