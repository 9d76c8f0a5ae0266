/*
 * Lends the dialog to the desktop for one modal run and then takes it back.
 */
#include "platform/ui/views/exec_dialog.h"

#include "platform/ui/core/commands.h"
#include "platform/ui/views/application.h"

namespace ui {

std::uint16_t ExecDialog(Application& app, std::unique_ptr<Dialog>& dialog) {
    Dialog* shown = app.Desktop().Insert(std::move(dialog));
    if (!shown) return cm::kCancel;
    std::uint16_t result = app.ExecView(*shown);
    // Remove() hands back a View; shown was inserted as a Dialog, so the cast holds.
    dialog.reset(static_cast<Dialog*>(app.Desktop().Remove(shown).release()));
    return result;
}

}  // namespace ui
