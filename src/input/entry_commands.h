#pragma once
// Commands 101, "~E~ingeben", and 108, "~A~endern": the match input dialog, blank or showing
// the current system, and on an accepted input at once the reduction run. With autosave on,
// the accepted input is saved without a confirmation.
#include "program/commands/command_context.h"

namespace input {

void EnterSystemCommand(const program::CommandContext& context);
void ChangeSystemCommand(const program::CommandContext& context);

}  // namespace input
