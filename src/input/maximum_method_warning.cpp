/*
 * Puts a yes-or-no question before the slow search and returns the answer. It changes no program
 * state, so holding back the search on false is up to the caller.
 */
#include "input/maximum_method_warning.h"

#include "platform/os/cp437.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"
#include "program/dialogs/beep_error.h"
#include "program/dialogs/dialog_bounds.h"

namespace input {

bool MaximumMethodWarning(const program::CommandContext& context) {
    std::unique_ptr<ui::Dialog> dialog =
        program::MakeCentredDialog(context.state, 68, 13, "WARNUNG");
    // Each \x03 centres its line and \r ends it. The \x03 stands in a literal of its own because a
    // hex escape swallows all hex digits that follow, and the "Da" after it would count as two
    // more.
    dialog->Insert(std::make_unique<ui::StaticText>(
        ui::Rect(2, 2, 66, 5),
        std::string("\x03"
                    "Das MAXIMALVERFAHREN ist mit höchster Vorsicht zu betrachten.\r"
                    "\x03"
                    "Da es ein recht aufwändiges Rechenverfahren ist, könnte\r"
                    "\x03"
                    "es unter Umständen sehr viel Zeit in Anspruch nehmen."_cp437)));
    dialog->Insert(std::make_unique<ui::StaticText>(
        ui::Rect(2, 7, 66, 8), std::string("\x03"
                                           "Möchten Sie trotzdem fortfahren ?"_cp437)));
    dialog->Insert(
        std::make_unique<ui::Button>(ui::Rect(14, 9, 29, 11), "~J~A", ui::cm::kYes, false));
    dialog->Insert(
        std::make_unique<ui::Button>(ui::Rect(37, 9, 52, 11), "~N~ein", ui::cm::kNo, true));
    // Sounded first, since ExecDialog returns only once the dialog is closed.
    program::SoundErrorTone(context.devices.speaker, 10);
    // Comparing with kYes makes every other way out count as a no.
    return ui::ExecDialog(context.app, dialog) == ui::cm::kYes;
}

}  // namespace input
