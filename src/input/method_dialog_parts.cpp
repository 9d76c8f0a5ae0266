/*
 * Builds the parts common to the method dialogs. MakeMethodDialog comes first and returns the
 * dialog with its list and row count; the caller adds its own controls and calls InsertCancelAndOk
 * where the buttons belong in the Tab order.
 */
#include "input/method_dialog_parts.h"

#include <string>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "program/dialogs/dialog_bounds.h"
#include "program/dialogs/match_list.h"

namespace input {

std::unique_ptr<ui::Dialog> MakeMethodDialog(const program::ProgramState& state, int width,
                                             int height, std::string_view title,
                                             const ui::Rect& rowCountBounds) {
    std::unique_ptr<ui::Dialog> dialog = program::MakeCentredDialog(state, width, height, title);
    program::InsertMatchList(*dialog, state.system, height);
    // The number comes from the last result, not from the system listed beside it, so that result
    // must already belong to this system.
    dialog->Insert(std::make_unique<ui::StaticText>(
        rowCountBounds,
        "Anzahl der Tipreihen : " + std::to_string(state.lastResult.fullSystemRowCount)));
    return dialog;
}

void InsertCancelAndOk(ui::Dialog& dialog, int y) {
    dialog.Insert(std::make_unique<ui::Button>(ui::Rect(41, y, 56, y + 2), "Abbrechen",
                                               ui::cm::kCancel, false));
    dialog.Insert(
        std::make_unique<ui::Button>(ui::Rect(21, y, 36, y + 2), "~O~k", ui::cm::kOk, true));
}

}  // namespace input
