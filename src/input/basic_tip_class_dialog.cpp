/*
 * Lets the user pick the basic-tip class from radio buttons and stores the choice on Ok.
 * OfferedBasicTipClasses sets how many buttons there are, and the stored class is brought into
 * that range before it becomes the preset.
 */
#include "input/basic_tip_class_dialog.h"

#include "input/method_dialog_parts.h"
#include "input/method_parameters.h"
#include "platform/ui/controls/radio_buttons.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"

namespace input {
bool BasicTipClassDialog(const program::CommandContext& context) {
    program::ProgramState& state = context.state;
    program::EditedSystem& system = state.system;
    const int classes = OfferedBasicTipClasses(system);
    // Must come before the preset below: with three classes offered, a stored class 4 would ask
    // for button 3, but the last one is button 2.
    ClampBasicTipClass(system);

    std::unique_ptr<ui::Dialog> dialog =
        MakeMethodDialog(state, 64, 17, "GRUNDTIPKLASSEN", {22, 3, 58, 4});
    // Two or three classes stand from row 7 under their heading, four from row 6.
    const int top = classes == kMostBasicTipClasses ? 6 : 7;
    dialog->Insert(
        std::make_unique<ui::StaticText>(ui::Rect(31, top - 1, 45, top), "Klassenauswahl"));
    std::vector<std::string> entries;
    for (int c = 1; c <= classes; ++c) entries.push_back("Klasse ~" + std::to_string(c) + "~");
    auto* choice = dialog->Insert(
        std::make_unique<ui::RadioButtons>(ui::Rect(31, top, 45, top + classes), entries));
    // Buttons count from 0, classes from 1, hence the - 1 here and the + 1 when the choice is read
    // back.
    choice->SetValue(system.basicTipClass - 1);
    InsertCancelAndOk(*dialog, 12);
    choice->Select();
    if (ui::ExecDialog(context.app, dialog) != ui::cm::kOk) return false;
    system.basicTipClass = static_cast<std::int16_t>(choice->Value() + 1);
    return true;
}

}  // namespace input
