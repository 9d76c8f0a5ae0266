/*
 * Builds centred dialogs and runs them modally. Ownership moves from the caller to the desktop for
 * the length of a pass and back again afterwards, so the caller can still read the fields.
 */
#include "program/dialogs/modal_dialog.h"

#include <string>

#include "platform/ui/core/commands.h"
#include "program/dialogs/dialog_bounds.h"

namespace program {

std::unique_ptr<ui::Dialog> MakeCentredDialog(const ProgramState& state, int width, int height,
                                              std::string_view title) {
    ui::Rect bounds = CenterDialogBounds(state, 0, 0, static_cast<std::int16_t>(width),
                                         static_cast<std::int16_t>(height));
    return std::make_unique<ui::Dialog>(bounds, std::string(title));
}

std::uint16_t ExecDialog(ui::Application& app, std::unique_ptr<ui::Dialog>& dialog) {
    // The move gives the dialog away even if the desktop refuses it, so on the cancel path the
    // caller's pointer is left null.
    ui::Dialog* shown = app.Desktop().Insert(std::move(dialog));
    if (!shown) return ui::cm::kCancel;
    std::uint16_t result = app.ExecView(*shown);
    // Remove hands back the view that was inserted, which is known to be a Dialog, so the cast
    // down to that type holds.
    dialog.reset(static_cast<ui::Dialog*>(app.Desktop().Remove(shown).release()));
    return result;
}

}  // namespace program
