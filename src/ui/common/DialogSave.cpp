/*
 * Runs an editing dialog's save inside the error display and tells a row that has gone apart from
 * any other failure.
 */
#include "ui/common/DialogSave.h"

#include "core/db/RowGone.h"
#include "ui/shell/ErrorDisplay.h"

namespace DialogSave
{

Outcome run(const std::function<void()> &save)
{
    bool gone = false;
    const bool saved = ErrorDisplay::run([&] {
        try {
            if (save)
                save();
        } catch (const RowGone &) {
            // Rethrown so the error display still shows it; the flag alone turns the failure into
            // Gone.
            gone = true;
            throw;
        }
    });
    return saved ? Outcome::Saved : gone ? Outcome::Gone : Outcome::Failed;
}

} // namespace DialogSave
