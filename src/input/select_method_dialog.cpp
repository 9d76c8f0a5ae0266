#include "input/select_method_dialog.h"

#include "engine/system/method_facts.h"
#include "input/method_dialog_parts.h"
#include "platform/os/cp437.h"
#include "platform/ui/controls/radio_buttons.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/exec_dialog.h"

namespace input {

bool SelectMethodDialog(const program::CommandContext& context) {
    program::ProgramState& state = context.state;
    std::unique_ptr<ui::Dialog> dialog = MakeMethodDialog(state, 64, 17, "AUSWAHL", {22, 3, 58, 4});
    std::vector<std::string> labels;
    for (const engine::MethodFacts& facts : engine::kMethodFacts)
        labels.emplace_back(facts.dialogLabel);
    auto* methods = dialog->Insert(
        std::make_unique<ui::RadioButtons>(ui::Rect(20, 6, 58, 11), std::move(labels)));
    methods->SetValue(engine::MethodIndex(state.system.method));
    InsertCancelAndOk(*dialog, 13);
    methods->Select();
    if (ui::ExecDialog(context.app, dialog) != ui::cm::kOk) return false;
    auto chosen = engine::MethodOfIndex(static_cast<std::uint16_t>(methods->Value()));
    state.system.method = chosen.value_or(state.system.method);
    return true;
}

}  // namespace input
