#pragma once
// Which handler runs for which of the program's commands.
#include <cstdint>

#include "program/commands/command_context.h"

namespace shell {

using CommandHandler = void (*)(const program::CommandContext&);

// Null for a command that has no handler yet.
CommandHandler HandlerFor(std::uint16_t command);

}  // namespace shell
