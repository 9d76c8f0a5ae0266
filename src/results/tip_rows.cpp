/*
 * Checks for a valid result, then hands the state's report lines to OpenOutputWindow.
 */
#include "results/tip_rows.h"

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/dialogs/beep_error.h"
#include "results/output_window.h"

namespace results {

void ShowTipRows(const program::CommandContext& context) {
    if (!context.state.lastResult.valid) return program::BeepError(context, kNoTipRowsText);
    // The lines stay the state's own: this picks the reference overload.
    OpenOutputWindow(context, context.state.reportLines);
}

}  // namespace results
