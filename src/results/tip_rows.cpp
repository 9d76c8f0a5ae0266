#include "results/tip_rows.h"

#include <string_view>

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/dialogs/beep_error.h"
#include "program/viewers/report_window.h"
#include "program/viewers/zoomed_window.h"

namespace results {
namespace {

// Below this a further window warns that the output windows should be closed first.
constexpr std::size_t kWindowReserve = 2048;

constexpr std::string_view kLowMemory =
    "Speicherüberlauf !  Schliessen Sie die Ausgabefenstern bevor Sie ein neues eröffnen."_cp437;

}  // namespace

void ShowTipRows(const program::CommandContext& context) {
    program::ProgramState& state = context.state;
    if (!state.lastResult.valid) {
        program::BeepError(context, kNoTipRowsText);
        return;
    }
    int number = state.lastResult.outputWindowCounter.Next();
    program::InsertZoomed(context.app,
                          std::make_unique<program::ReportWindow>(context.app.Extent(), "AUSGABE",
                                                                  number, state.reportLines));
    if (state.heap.LargestFreeBlock() < kWindowReserve) program::BeepError(context, kLowMemory);
}

}  // namespace results
