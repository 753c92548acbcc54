/*
 * Holds one process-wide state for the dialog seam: the answering flag, the queue of yes/no
 * answers and the record of what each dialog showed while answering was on. Dialogs call
 * answerQuestion or answerMessage. Tests queue answers beforehand and read shown() or texts()
 * afterwards. clear empties both lists but leaves the flag as it is.
 */
#include "ui/shell/DialogSeam.h"

namespace
{

struct SeamState {
    bool answering = false;
    QList<DialogSeam::Answer> queued;
    QList<DialogSeam::Shown> shown;
};

SeamState &state()
{
    // Built on first use and shared by every call in the process.
    static SeamState s;
    return s;
}

} // namespace

void DialogSeam::setAnswering(bool on)
{
    state().answering = on;
}

bool DialogSeam::answering()
{
    return state().answering;
}

void DialogSeam::queueAnswer(Answer answer)
{
    state().queued << answer;
}

void DialogSeam::clear()
{
    state().queued.clear();
    state().shown.clear();
}

std::optional<DialogSeam::Answer> DialogSeam::answerQuestion(const QString &dialog, const QString &text)
{
    if (!state().answering)
        return std::nullopt;
    state().shown << Shown{dialog, text};
    // Answers are used in the order they were queued; an empty queue answers No.
    return state().queued.isEmpty() ? Answer::No : state().queued.takeFirst();
}

bool DialogSeam::answerMessage(const QString &dialog, const QString &text)
{
    if (!state().answering)
        return false;
    state().shown << Shown{dialog, text};
    return true;
}

const QList<DialogSeam::Shown> &DialogSeam::shown()
{
    return state().shown;
}

QStringList DialogSeam::texts(const QString &dialog)
{
    QStringList out;
    for (const Shown &s : state().shown)
        if (s.dialog == dialog)
            out << s.text;
    return out;
}
