#pragma once
// The print command: the last reduced system on the printer, printed by the engine, its
// verdict shown in an information box.
#include "program/commands/command_context.h"

namespace results {

void PrintSystem(const program::CommandContext& context);

}  // namespace results
