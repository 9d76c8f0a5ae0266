#include "input/entry_commands.h"

#include "input/match_input_dialog.h"
#include "input/run_reduction.h"
#include "input/settings_file.h"

namespace input {
namespace {

AutosaveSettings SilentSave(const program::CommandContext& context) {
    return [&context] { SaveSettings(context, false); };
}

}  // namespace

void EnterSystemCommand(const program::CommandContext& context) {
    if (EnterSystem(context, SilentSave(context))) RunReduction(context);
}

void ChangeSystemCommand(const program::CommandContext& context) {
    if (ChangeSystem(context, SilentSave(context))) RunReduction(context);
}

}  // namespace input
