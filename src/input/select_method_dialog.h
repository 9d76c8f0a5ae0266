#pragma once
// "AUSWAHL": the choice of the reduction method, beside the system to be reduced.
#include <string>
#include <vector>

#include "program/commands/command_context.h"

namespace input {

// The dialog's entries, one for each method in index order, with their shortcut marks.
const std::vector<std::string>& MethodItems();

// True when the user chose with Ok: the system's method is then the chosen one. Cancelled,
// the method stays as it was.
bool SelectMethodDialog(const program::CommandContext& context);

}  // namespace input
