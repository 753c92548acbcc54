#pragma once

class QWidget;
class TFJanelaAguProcess;

// The wait dialog around one load: shown and painted when the scope begins, hidden and freed when
// it ends, however it ends.
class WaitScope
{
public:
    explicit WaitScope(QWidget *parent);
    ~WaitScope();
    WaitScope(const WaitScope &) = delete;
    WaitScope &operator=(const WaitScope &) = delete;

private:
    TFJanelaAguProcess *m_dialog;
};
