/*
 * Opens a numbered report window and afterwards checks how much heap is left. Both public
 * overloads pass their lines to the template Open, which inserts the window and then compares the
 * largest free block with the reserve.
 */
#include "results/output_window.h"

#include <string_view>

#include "platform/os/cp437.h"
#include "program/dialogs/beep_error.h"
#include "program/viewers/report_window.h"
#include "program/viewers/zoomed_window.h"

namespace results {
namespace {

// Below this a further window warns that the output windows should be closed first.
constexpr std::size_t kWindowReserve = 2048;

constexpr std::string_view kLowMemory =
    "Speicherüberlauf !  Schliessen Sie die Ausgabefenstern bevor Sie ein neues eröffnen."_cp437;

// Lines is deduced as a const reference to a table or as an owning pointer, and std::forward hands
// it to ReportWindow in that same form, so the pointer is moved.
template <typename Lines>
void Open(const program::CommandContext& context, Lines&& lines) {
    program::ProgramState& state = context.state;
    const int number = state.lastResult.outputWindowCounter.Next();
    program::InsertZoomed(
        context.app, std::make_unique<program::ReportWindow>(context.app.Extent(), "AUSGABE",
                                                             number, std::forward<Lines>(lines)));
    // Tested only after the insertion, so the warning never stops a window; exactly 2048 bytes
    // gives none.
    if (state.heap.LargestFreeBlock() < kWindowReserve) program::BeepError(context, kLowMemory);
}

}  // namespace

void OpenOutputWindow(const program::CommandContext& context, const program::LineTable& lines) {
    Open(context, lines);
}

void OpenOutputWindow(const program::CommandContext& context,
                      std::unique_ptr<const program::LineTable> lines) {
    Open(context, std::move(lines));
}

}  // namespace results
