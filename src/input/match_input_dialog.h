#pragma once
// "EINGABEN": the system typed match by match, one outcome field per match. The commands
// "~E~ingeben" (101) and "~A~endern" (108) open it; an accepted input goes on at once into
// the reduction run, which is the caller's next step.
#include <functional>

#include "input/match_input.h"
#include "program/commands/command_context.h"

namespace input {

// The automatic save of the settings, without a confirmation.
using AutosaveSettings = std::function<void()>;

// Shows the dialog with the texts until the input is valid or the user cancels; every
// invalid Ok gives the beeping error and shows the normalised texts again, "---" where a
// match had no outcome. True when accepted: the coverage of the system's matches is then
// replaced, its derived values recomputed, and the settings saved when autosave is on.
// Cancelled, the system is as it was.
bool MatchInputDialog(const program::CommandContext& context, MatchInputTexts& texts,
                      const AutosaveSettings& saveSettings);

// Command 101: a new system, every field blank. True when accepted.
bool EnterSystem(const program::CommandContext& context, const AutosaveSettings& saveSettings);

// Command 108: every field shows the coverage of its match. True when accepted.
bool ChangeSystem(const program::CommandContext& context, const AutosaveSettings& saveSettings);

}  // namespace input
