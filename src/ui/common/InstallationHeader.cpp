#include "ui/common/InstallationHeader.h"

#include "ui/common/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// Builds the top row of an installation window and later fills it from the session. The
// constructor lays out the group label, the installation label, a stretch and then the buttons,
// and connects each button to close the given window rather than this header. showSelection sets
// both labels and shows the group label only in group scope.
InstallationHeader::InstallationHeader(Buttons buttons, QWidget *window)
    : QWidget(window), m_group(named(new QLabel(QStringLiteral("Grupo "), this), "LbGrupo")),
      m_installation(named(new QLabel(QStringLiteral("Instalação"), this), "LbInstalacao"))
{
    setObjectName(QStringLiteral("PainelCima"));
    // Stays hidden until showSelection finds group scope.
    m_group->hide();
    QFont bold = m_installation->font();
    bold.setBold(true);
    m_group->setFont(bold);
    m_installation->setFont(bold);
    auto *cancel = named(new QPushButton(QStringLiteral("Cancelar/fechar"), this), "BtPainelCancelar");
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_group);
    row->addWidget(m_installation);
    row->addStretch();
    row->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, window, &QWidget::close);
    // Only CancelAndClose adds this second button, which closes the same window as Cancel.
    if (buttons == CancelAndClose) {
        auto *close = named(new QPushButton(this), "BtFechar");
        close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        close->setToolTip(QStringLiteral("Fechar"));
        row->addWidget(close);
        connect(close, &QPushButton::clicked, window, &QWidget::close);
    }
}

SelectedInstallation InstallationHeader::showSelection(const Session &session)
{
    const SelectedInstallation selected = session.selectedInstallation();
    // Visibility is decided again on each call, so a later call outside group scope hides the
    // label.
    m_group->setVisible(session.context().cAmbitoGrupo);
    m_group->setText(selected.groupName);
    m_installation->setText(selected.name);
    return selected;
}
