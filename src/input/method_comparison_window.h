#pragma once
// "VERGLEICH": the methods compared on the system of "AUSWAHL", one line each, over the
// dialog until Ok; a comparison that fails shows its verdict instead.
#include "program/commands/command_context.h"

namespace input {

void ShowMethodComparison(const program::CommandContext& context);

}  // namespace input
