#pragma once
// "PERMUTATIONSTIPBILD": how many home wins, draws and away wins the kept rows must have
// among the multi-way matches.
#include "program/commands/command_context.h"

namespace input {

// Shows the picture with empty fields until the input is valid or the user cancels; every
// invalid Ok gives the beeping error and shows the fields again, marked. True when accepted:
// the system's permutation counts then hold the three numbers (negative: any number).
bool PermutationDialog(const program::CommandContext& context);

}  // namespace input
