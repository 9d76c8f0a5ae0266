#pragma once
// "AUSWAHL": the choice of the reduction method, beside the system to be reduced.
#include "program/commands/command_context.h"

namespace input {

// True when the user chose with Ok: the system's method is then the chosen one. Cancelled,
// the method stays as it was.
bool SelectMethodDialog(const program::CommandContext& context);

}  // namespace input
