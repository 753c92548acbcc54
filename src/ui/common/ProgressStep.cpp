/*
 * Checks the cancel flag before each step, then shows the step's text and runs pending events.
 */
#include "ui/common/ProgressStep.h"

#include "ui/shell/TFJanelaCancelarProcesso.h"

#include <QCoreApplication>

bool ProgressStep::operator()(const QString &text) const
{
    if (TFJanelaCancelarProcesso::ProcessoCancelado)
        return false;
    m_window.setStep(text);
    // Lets a Cancel click be handled now, setting the flag that the next call checks.
    QCoreApplication::processEvents();
    return true;
}
