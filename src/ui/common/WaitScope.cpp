/*
 * Shows the wait dialog on construction; hides and deletes it on destruction.
 */
#include "ui/common/WaitScope.h"

#include "ui/shell/TFJanelaAguProcess.h"

WaitScope::WaitScope(QWidget *parent) : m_dialog(new TFJanelaAguProcess(parent))
{
    m_dialog->showNow();
}

WaitScope::~WaitScope()
{
    m_dialog->hide();
    delete m_dialog;
}
