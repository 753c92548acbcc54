#include "ui/common/ProgressStep.h"

#include "ui/shell/TFJanelaCancelarProcesso.h"

#include <QCoreApplication>
#include <QLabel>

bool ProgressStep::operator()(const QString &text) const
{
    if (TFJanelaCancelarProcesso::ProcessoCancelado)
        return false;
    m_window.LbIndex->setText(text);
    QCoreApplication::processEvents();
    return true;
}
