#include "input/select_method_dialog.h"

#include "engine/system/method_facts.h"
#include "input/method_comparison.h"
#include "input/method_comparison_window.h"
#include "input/method_dialog_parts.h"
#include "platform/os/cp437.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/radio_buttons.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"

namespace input {
namespace {

// "~V~ergleich": ends the dialog's pass to show the comparison, then the dialog comes back
// as it was. The dialog takes the command; the application never sees it.
constexpr std::uint16_t kCompareCommand = 200;

}  // namespace

const std::vector<std::string>& MethodItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> labels;
        labels.reserve(engine::kMethodFacts.size());
        for (const engine::MethodFacts& facts : engine::kMethodFacts)
            labels.emplace_back(facts.dialogLabel);
        return labels;
    }();
    return items;
}

bool SelectMethodDialog(const program::CommandContext& context) {
    program::ProgramState& state = context.state;
    std::unique_ptr<ui::Dialog> dialog = MakeMethodDialog(state, 64, 17, "AUSWAHL", {22, 3, 58, 4});
    auto* methods =
        dialog->Insert(std::make_unique<ui::RadioButtons>(ui::Rect(20, 6, 58, 11), MethodItems()));
    methods->SetValue(engine::MethodIndex(state.system.method));
    InsertCancelAndOk(*dialog, 13);
    dialog->Insert(std::make_unique<ui::Button>(ui::Rect(41, 11, 56, 13), "~V~ergleich",
                                                kCompareCommand, false));
    dialog->EndModalOn(kCompareCommand);
    methods->Select();
    std::uint16_t command = ui::ExecDialog(context.app, dialog);
    while (command == kCompareCommand) {
        ShowMethodComparison(context);
        command = ui::ExecDialog(context.app, dialog);
    }
    if (command != ui::cm::kOk) return false;
    auto chosen = engine::MethodOfIndex(static_cast<std::uint16_t>(methods->Value()));
    state.system.method = chosen.value_or(state.system.method);
    return true;
}

}  // namespace input
