#pragma once
// "GRUNDTIPKLASSEN": in how many multi-way matches at most a kept row may differ from the
// basic tips; one class fewer than there are multi-way matches, at most four.
#include "program/commands/command_context.h"

namespace input {

// First brings a stored class that is not offered back to class 1 (this stays, even when
// the dialog is then cancelled). True when the user chose with Ok: the system's basic-tip
// class is then the chosen one. Meant for systems of three or more multi-way matches.
bool BasicTipClassDialog(const program::CommandContext& context);

}  // namespace input
