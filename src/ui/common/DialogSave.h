#pragma once

#include <functional>

// The save of an editing dialog, run while the dialog is still open: a failure is shown in the
// default error display, and the dialog decides from the outcome whether to stay open (so that
// what the user typed is kept for a retry) or to close.
namespace DialogSave
{

enum class Outcome {
    Saved,
    Failed, // shown; the dialog stays open
    Gone,   // shown; the row is gone, nothing is left to retry
};

Outcome run(const std::function<void()> &save);

} // namespace DialogSave
