#pragma once

#include <QString>

class TFJanelaCancelarProcesso;

// One step of a long loop under the cancellable progress window: false once the user cancelled;
// otherwise the step's text is shown and pending events run, so that a cancel pressed now stops
// the loop before its next step.
class ProgressStep
{
public:
    explicit ProgressStep(TFJanelaCancelarProcesso &window) : m_window(window) {}

    bool operator()(const QString &text) const;
    bool operator()(int step) const { return (*this)(QString::number(step)); }

private:
    TFJanelaCancelarProcesso &m_window;
};
