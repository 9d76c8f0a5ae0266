#pragma once
// The winner command: the winning row asked for, the last reduced system evaluated
// against it by the engine, and the wins shown, or the engine's verdict when it failed.
#include "program/commands/command_context.h"

namespace results {

void DetermineWinners(const program::CommandContext& context);

}  // namespace results
